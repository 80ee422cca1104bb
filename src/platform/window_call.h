#pragma once

#include <QString>
#include <array>
#include <optional>
#include <utility>

// What the main window and the tray popup ask of each other: one "onSend" call over the
// window channel, whose argument is the call's text. Both ends are this program, but a popup
// from another version may be running: unknown texts are ignored.
enum class WindowCall { open, quit, start, stop, already, startTimer, menuClosed };

namespace window_call_detail {
inline constexpr std::array<std::pair<WindowCall, const char*>, 7> kTexts{{
    {WindowCall::open, "Open"},
    {WindowCall::quit, "Quit"},
    {WindowCall::start, "Start"},
    {WindowCall::stop, "Stop"},
    {WindowCall::already, "Already"},
    {WindowCall::startTimer, "StartTimer"},
    {WindowCall::menuClosed, "MenuClosed"},
}};
}  // namespace window_call_detail

inline QString windowCallText(WindowCall call) {
    for (const auto& [c, text] : window_call_detail::kTexts)
        if (c == call) return QString::fromLatin1(text);
    return {};
}

inline std::optional<WindowCall> windowCallFromText(const QString& text) {
    for (const auto& [c, t] : window_call_detail::kTexts)
        if (text == QLatin1String(t)) return c;
    return std::nullopt;
}
