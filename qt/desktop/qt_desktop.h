// The desktop's services on Qt, showing texts in the code page they are given: message boxes,
// Qt's own colour and file dialogs and the clipboard. The dialog windows and the help viewer,
// shown over the main window, are MainWindowServices' (main_window_services.h).
// The program keeps no settings, so the constructor points Qt's settings files at a place that
// can be neither read nor written: QColorDialog would otherwise load its custom colours from
// QtProject.conf and save them there; here they come from and go back to the model's
// CustomColors only. Each dialog is made anew for its showing, its buttons given icons made once
// for the run (see paint_cache_keys.h for why).
#pragma once

#include "toolkit/code_page.h"
#include "toolkit/platform_services.h"

#include <QIcon>
#include <QString>
#include <QStyle>
#include <map>

class QDialog;
class QWidget;

namespace huemill {

class QtDesktop final : public DesktopServices {
public:
    explicit QtDesktop(CodePage codePage);
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    const CodePage& codePage() const { return m_codePage; }

    void showWarning(const Text& message) override;
    void showError(const Text& caption, const Text& message) override;
    void showFileError(const Text& caption, const Text& before, const std::string& fileName,
        const Text& after) override;
    std::optional<Color> chooseColor(Color preset, CustomColors& customColors) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    void setClipboardText(const Text& text) override;

    // Where Qt's settings files are looked for.
    static QString settingsPlace();

private:
    void useLastingButtonIcons(QDialog& dialog);

    CodePage m_codePage;
    std::map<QStyle::StandardPixmap, QIcon> m_buttonIcons;
};

} // namespace huemill
