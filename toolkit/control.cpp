/*
 * Text changes, from code or from the user, end in replaceText, which cuts, compares, stores and
 * notifies. setText adds the textChanged hook, and replaceEditedText first turns down an edit that
 * the limit would spoil. Changes of state reach the view through the application's ViewUpdates,
 * which decides when the listeners are told.
 */
#include "control.h"

#include "application.h"
#include "code_page.h"
#include "window.h"

#include <algorithm>

namespace huemill {

Control::Control(Application& app, std::string name, std::size_t maxLength)
    : m_app(app)
    , m_name(std::move(name))
    , m_maxLength(maxLength) {
}

Control::Control(Window& window, std::string name, std::size_t maxLength)
    : m_app(window.app())
    , m_window(&window)
    , m_name(std::move(name))
    , m_maxLength(maxLength) {
    window.adopt(*this);
}

const CodePage& Control::codePage() const {
    return m_app.codePage();
}

void Control::runUserHandler(const std::function<void()>& handler) {
    if (m_enabled && handler)
        m_app.runUnit(handler);
}

Control::~Control() {
    // The window and the application are both used here, so they must outlive the control.
    if (m_window)
        m_window->release(*this);
    m_app.views().forget(*this);
}

void Control::setText(Text text) {
    // The new text and what the control does on it (an edit box's caret) reach the view as one.
    const ViewUpdates::Hold hold(m_app.views());
    if (replaceText(std::move(text)))
        textChanged();
}

SharedText Control::limited(const SharedText& text, std::size_t maxLength) const {
    return text.limited(codePage().keptLength(text, maxLength));
}

bool Control::replaceText(Text text) {
    // Cut before comparing: with a limit of 3 and "abc" held, "abcd" becomes "abc" and counts as
    // no change.
    text.resize(codePage().keptLength(text, m_maxLength));
    if (text == m_text)
        return false;
    m_text = std::move(text);
    notifyView();
    return true;
}

bool Control::replaceEditedText(Text text) {
    const auto untouched = static_cast<std::size_t>(
        std::mismatch(m_text.begin(), m_text.end(), text.begin(), text.end()).first
        - m_text.begin());
    // With a limit of 3 and "abc" held, a mark typed after c leaves 3 bytes untouched, but only
    // "ab" could be kept: 2 < 3, so the edit is refused instead of losing the c.
    if (codePage().keptLength(text, m_maxLength) < untouched)
        return false;
    return replaceText(std::move(text));
}

void Control::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    notifyView();
}

void Control::setVisible(bool visible) {
    if (visible == m_visible)
        return;
    m_visible = visible;
    notifyView();
}

void Control::tellListeners() {
    viewChanged.notify();
}

void Control::notifyView() {
    m_app.views().changed(*this);
}

} // namespace huemill
