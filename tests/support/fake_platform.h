// A scripted stand-in for the desktop: records every message box, clipboard text and help
// request, and answers the colour chooser and the file dialogs from queued replies.
#pragma once

#include "toolkit/dialog_window.h"
#include "toolkit/platform_services.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace huemill::testing {

class FakePlatform : public PlatformServices {
public:
    struct Box {
        std::string kind; // "warning" or "error"
        Text caption;
        Text message;
    };
    std::vector<Box> boxes;
    std::vector<Text> clipboard;
    std::vector<std::pair<std::string, int>> helpRequests;

    // The chooser: each opening records its preset and custom colours, then takes the next reply
    // (no value: cancelled). A reply may also edit the custom colours, as the user would.
    struct ColorReply {
        std::optional<Color> chosen;
        std::function<void(CustomColors&)> editCustomColors;
    };
    std::deque<ColorReply> colorReplies;
    std::vector<Color> colorPresets;
    std::vector<CustomColors> customColorsOffered;

    // The file dialogs: each opening records its request, then takes the next reply.
    std::deque<std::optional<std::string>> fileReplies;
    std::vector<FileDialogRequest> fileRequests;

    // What the user does while a modal dialog is shown; it must close the dialog.
    std::function<void(DialogWindow&)> onModal;
    int modalShowings = 0;

    // Runs as each modal window (box, chooser, file dialog, help, dialog window) opens.
    std::function<void()> onModalWindow;

    std::vector<Text> errors() const { return messagesOf("error"); }
    std::vector<Text> warnings() const { return messagesOf("warning"); }

    void showWarning(const Text& message) override {
        opening();
        boxes.push_back({ "warning", "Warning", message });
    }
    void showError(const Text& caption, const Text& message) override {
        opening();
        boxes.push_back({ "error", caption, message });
    }
    // Recorded as one message, the name's bytes joined to the texts.
    void showFileError(const Text& caption, const Text& before, const std::string& fileName,
        const Text& after) override {
        opening();
        boxes.push_back({ "error", caption, before + fileName + after });
    }
    std::optional<Color> chooseColor(Color preset, CustomColors& customColors) override {
        opening();
        colorPresets.push_back(preset);
        customColorsOffered.push_back(customColors);
        if (colorReplies.empty())
            return std::nullopt;
        ColorReply reply = std::move(colorReplies.front());
        colorReplies.pop_front();
        if (reply.editCustomColors)
            reply.editCustomColors(customColors);
        return reply.chosen;
    }
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override {
        opening();
        fileRequests.push_back(request);
        if (fileReplies.empty())
            return std::nullopt;
        auto reply = std::move(fileReplies.front());
        fileReplies.pop_front();
        return reply;
    }
    void setClipboardText(const Text& text) override { clipboard.push_back(text); }
    void showHelp(const std::string& helpFile, int context) override {
        opening();
        helpRequests.emplace_back(helpFile, context);
    }
    // A wait runs at once, here.
    void run(const std::function<void()>& wait) override { wait(); }
    void runModal(DialogWindow& dialog) override {
        opening();
        ++modalShowings;
        if (onModal)
            onModal(dialog);
    }

private:
    void opening() const {
        if (onModalWindow)
            onModalWindow();
    }
    std::vector<Text> messagesOf(const std::string& kind) const {
        std::vector<Text> result;
        for (const Box& box : boxes) {
            if (box.kind == kind)
                result.push_back(box.message);
        }
        return result;
    }
};

} // namespace huemill::testing
