// The help viewer: a window with a text browser that shows the program's help file (HTML whose
// topics are marked <a name="context-N">) at the topic of a context number, opened whole on the
// screen. A help file or topic that cannot be found is reported in the viewer's own message box,
// which does not hold up the program; while it is up, the same failure again brings it forward.
// Which file the program asks for is the application's business, not the viewer's.
#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>

class QTextBrowser;

namespace huemill {

class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent);

    // Shows the file at the topic; tells whether the topic exists (if not, the file is shown
    // from its start).
    bool showTopic(const QString& path, int context);

    QTextBrowser& browser() { return *m_browser; }

private:
    QTextBrowser* m_browser;
};

// Where to look for a help file named by a relative path: next to the executable, then in
// ../share/huemill/ relative to it.
QStringList helpFileCandidates(const QString& fileName, const QString& executableFolder);
// The first candidate that exists; an absolute path is taken as it is.
std::optional<QString> findHelpFile(const QString& fileName, const QString& executableFolder);

// Opens the help file at the topic in the parent's help viewer, made on first use at most 520 by
// 600 and less where the screen is smaller. Failures are reported in a message box of the
// viewer's own and the call returns at once either way.
void showHelpViewer(const std::string& helpFile, int context, QWidget* parent);

} // namespace huemill
