#include "qt/desktop/help_viewer.h"

#include "qt/accessibility/frame_roles.h"
#include "qt/desktop/message_box.h"
#include "qt/desktop/window_frame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace huemill {
namespace {

const QString kViewerTitle = QStringLiteral("Huemill Help");
const QString kViewerName = QStringLiteral("HelpViewer");
const QString kMessageName = QStringLiteral("HelpViewerMessage");
// The viewer's size where the screen has room for it.
constexpr QSize kViewerSize { 520, 600 };

QString topicAnchor(int context) {
    return QStringLiteral("context-%1").arg(context);
}

bool fileHasTopic(const QString& path, int context) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray marker = QStringLiteral("name=\"%1\"").arg(topicAnchor(context)).toUtf8();
    return file.readAll().contains(marker);
}

// The viewer's box with that message, if one is up.
MessageBox* openReport(const QString& message) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<MessageBox*>(window);
        if (box && box->objectName() == kMessageName && box->isVisible() && box->text() == message)
            return box;
    }
    return nullptr;
}

void report(const QString& message, QWidget* parent) {
    // One box for one failure: asked again while it is up, the viewer brings it to the front
    // instead of stacking another on it.
    if (MessageBox* open = openReport(message)) {
        open->raise();
        open->activateWindow();
        return;
    }
    // Not modal: the program goes on while the box is up, as it would beside a help program.
    auto* box
        = new MessageBox(QMessageBox::Warning, kViewerTitle, message, QStringLiteral("OK"), parent);
    box->setObjectName(kMessageName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

} // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this)) {
    installFrameRoles();
    setObjectName(kViewerName);
    setAccessibleName(kViewerTitle);
    setWindowTitle(kViewerTitle);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    m_browser->setAccessibleName(QStringLiteral("Help text"));
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(kViewerSize);
}

bool HelpViewer::showTopic(const QString& path, int context) {
    m_browser->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    const bool found = fileHasTopic(path, context);
    if (found)
        m_browser->scrollToAnchor(topicAnchor(context));
    else
        m_browser->moveCursor(QTextCursor::Start);
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? kViewerTitle : title);
    return found;
}

QStringList helpFileCandidates(const QString& fileName, const QString& executableFolder) {
    const QDir folder(executableFolder);
    return { QDir::cleanPath(folder.filePath(fileName)),
        QDir::cleanPath(folder.filePath(QStringLiteral("../share/huemill/") + fileName)) };
}

std::optional<QString> findHelpFile(const QString& fileName, const QString& executableFolder) {
    if (QFileInfo(fileName).isAbsolute())
        return QFileInfo(fileName).isFile() ? std::optional(fileName) : std::nullopt;
    for (const QString& candidate : helpFileCandidates(fileName, executableFolder)) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return std::nullopt;
}

void showHelpViewer(const std::string& helpFile, int context, QWidget* parent) {
    const QString fileName = QString::fromStdString(helpFile);
    const std::optional<QString> path
        = findHelpFile(fileName, QCoreApplication::applicationDirPath());
    if (!path) {
        report(QStringLiteral("Cannot find the help file %1.").arg(fileName), parent);
        return;
    }
    // One viewer per parent, shown again for each request; without a parent each request gets
    // a window of its own that goes when it is closed.
    HelpViewer* viewer = parent ? qobject_cast<HelpViewer*>(
                             parent->findChild<QWidget*>(kViewerName, Qt::FindDirectChildrenOnly))
                                : nullptr;
    if (!viewer) {
        viewer = new HelpViewer(parent);
        if (!parent)
            viewer->setAttribute(Qt::WA_DeleteOnClose);
        // Whole on a small screen or at a large scale; where the user then moves it or sizes it
        // is kept for the next request.
        fitFrameOnScreen(*viewer, kViewerSize);
    }
    // Shown first, so that the topic is scrolled to in the text as laid out at the window's size.
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    const bool found = viewer->showTopic(*path, context);
    if (!found)
        report(
            QStringLiteral("The help file %1 has no topic %2.").arg(fileName).arg(context), viewer);
}

} // namespace huemill
