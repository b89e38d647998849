#include "qt/desktop/qt_desktop.h"

#include "qt/desktop/message_box.h"
#include "qt/desktop/window_frame.h"
#include "qt/text/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QSettings>

namespace huemill {
namespace {

// A box's owner: the window the user is working in, which it keeps above and blocks.
QWidget* dialogOwner() {
    return QApplication::activeWindow();
}

constexpr QRgb kUnsetCustomColor = 0xFFFFFFFF;

QStyle::StandardPixmap standardIconOf(QDialogButtonBox::StandardButton button) {
    switch (button) {
    case QDialogButtonBox::Ok:
        return QStyle::SP_DialogOkButton;
    case QDialogButtonBox::Cancel:
        return QStyle::SP_DialogCancelButton;
    case QDialogButtonBox::Open:
        return QStyle::SP_DialogOpenButton;
    case QDialogButtonBox::Save:
        return QStyle::SP_DialogSaveButton;
    default:
        return QStyle::SP_CustomBase;
    }
}

} // namespace

// The style makes the icons of a dialog's buttons anew for each dialog, and each new icon adds
// its drawn pictures to Qt's pixmap cache (paint_cache_keys.h); the same icons made once are
// drawn from the cache at every showing.
void QtDesktop::useLastingButtonIcons(QDialog& dialog) {
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            const QStyle::StandardPixmap standard = standardIconOf(buttons->standardButton(button));
            if (button->icon().isNull() || standard == QStyle::SP_CustomBase)
                continue;
            auto [kept, made] = m_buttonIcons.try_emplace(standard);
            if (made)
                kept->second = buttons->style()->standardIcon(standard, nullptr, buttons);
            button->setIcon(kept->second);
        }
    }
}

QtDesktop::QtDesktop(CodePage codePage)
    : m_codePage(codePage) {
    // Not a folder and impossible to create one there, for any user.
    for (auto format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        for (auto scope : { QSettings::UserScope, QSettings::SystemScope })
            QSettings::setPath(format, scope, settingsPlace());
    }
}

QString QtDesktop::settingsPlace() {
    return QStringLiteral("/dev/null");
}

void QtDesktop::showWarning(const Text& message) {
    MessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), toQt(m_codePage, message),
        QStringLiteral("&OK"), dialogOwner());
    box.exec();
}

namespace {

void showErrorBox(const QString& caption, const QString& message) {
    MessageBox box(QMessageBox::Critical, caption, message, QStringLiteral("&OK"), dialogOwner());
    box.exec();
}

} // namespace

void QtDesktop::showError(const Text& caption, const Text& message) {
    showErrorBox(toQt(m_codePage, caption), toQt(m_codePage, message));
}

void QtDesktop::showFileError(
    const Text& caption, const Text& before, const std::string& fileName, const Text& after) {
    // File names are decoded as the dialogs encoded them, not in the code page.
    showErrorBox(toQt(m_codePage, caption),
        toQt(m_codePage, before) + QFile::decodeName(QByteArray::fromStdString(fileName))
            + toQt(m_codePage, after));
}

std::optional<Color> QtDesktop::chooseColor(Color preset, CustomColors& customColors) {
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        const auto& custom = customColors[static_cast<std::size_t>(i)];
        QColorDialog::setCustomColor(
            i, custom ? toQColor(*custom) : QColor::fromRgba(kUnsetCustomColor));
    }
    QColorDialog dialog(toQColor(preset), dialogOwner());
    centreFrameOnScreenWhenShown(dialog);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    useLastingButtonIcons(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Custom colours the user edited stay, whether or not a colour was chosen.
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        const QColor custom = QColorDialog::customColor(i);
        auto& kept = customColors[static_cast<std::size_t>(i)];
        if (custom.rgba() != kUnsetCustomColor || kept)
            kept = fromQColor(custom);
    }
    if (!accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

std::optional<std::string> QtDesktop::chooseFile(const FileDialogRequest& request) {
    QFileDialog dialog(dialogOwner());
    centreFrameOnScreenWhenShown(dialog);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The program itself reports a name it cannot open, and replaces a file without asking.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(toQt(m_codePage, request.filterDescription) + QStringLiteral(" (")
        + toQt(m_codePage, request.filterPattern) + u')');
    dialog.setDefaultSuffix(toQt(m_codePage, request.defaultExtension));
    if (!request.presetFileName.empty())
        dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.presetFileName)));
    // After the settings: the accept mode makes the dialog's buttons anew.
    useLastingButtonIcons(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

void QtDesktop::setClipboardText(const Text& text) {
    QGuiApplication::clipboard()->setText(toQt(m_codePage, text));
}

} // namespace huemill
