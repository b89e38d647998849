// The colour chooser and the file dialogs as the window owns them: their settings and what they
// keep between showings (the custom colours, the file name last chosen). Showing them is the
// platform's job.
#pragma once

#include "platform_services.h"

namespace huemill {

class Application;

class ColorDialog {
public:
    explicit ColorDialog(Application& app)
        : m_app(app) { }

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

    // Opens the chooser, fully, preset to color(); on acceptance color() is the chosen colour.
    bool execute();

private:
    Application& m_app;
    Color m_color = kBlack;
    CustomColors m_customColors;
};

class FileDialog {
public:
    FileDialog(Application& app, FileDialogRequest::Kind kind, Text defaultExtension,
        Text filterDescription, Text filterPattern);

    const std::string& fileName() const { return m_request.presetFileName; }

    // Opens the dialog preset with the name last chosen; on acceptance fileName() is the full
    // path of the chosen file.
    bool execute();

private:
    Application& m_app;
    FileDialogRequest m_request;
};

} // namespace huemill
