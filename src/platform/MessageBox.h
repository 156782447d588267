// Message boxes for what the player must know; the same text also goes to stderr,
// so a message is never lost when no window can be shown.
#pragma once

#include <string>

enum class TMessageKind { Information, Warning, Error };

// Title and text are UTF-8.
void ShowMessage(const std::string& title, const std::string& text, TMessageKind kind = TMessageKind::Information);
