// The desktop's services on Qt, showing texts in the code page they are given: message boxes,
// Qt's own colour and file dialogs and the clipboard. The program gets them through
// WindowPlatform (window_platform.h), which adds the dialog windows and the help viewer shown
// over the main window.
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

class QtPlatform {
public:
    explicit QtPlatform(CodePage codePage);
    virtual ~QtPlatform() = default;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    const CodePage& codePage() const { return m_codePage; }

    // Virtual so that the benchmarks can answer the boxes and file dialogs themselves.
    virtual void showWarning(const Text& message);
    virtual void showError(const Text& caption, const Text& message);
    virtual void showFileError(
        const Text& caption, const Text& before, const std::string& fileName, const Text& after);
    virtual std::optional<Color> chooseColor(Color preset, CustomColors& customColors);
    virtual std::optional<std::string> chooseFile(const FileDialogRequest& request);
    virtual void setClipboardText(const Text& text);

    // Where Qt's settings files are looked for.
    static QString settingsPlace();

private:
    void useLastingButtonIcons(QDialog& dialog);

    CodePage m_codePage;
    std::map<QStyle::StandardPixmap, QIcon> m_buttonIcons;
};

} // namespace huemill
