#pragma once
// Booleans as a user types them, in the command line's arguments and the window's fields: 1, 0,
// true or false, in any case. Anything else is refused rather than taken as false. (Files keep
// their own reading rule: a stored Boolean is any whole number, nonzero meaning true.)
#include <QString>
#include <optional>

namespace tessella {

// The Boolean the text stands for; none when it is not one of the words.
std::optional<bool> TextToBool(const QString &text);

// The refusal of a text that is not a Boolean, naming the key and the words taken:
// "KEY takes 1, 0, true or false, not "TEXT"".
QString NotABoolMessage(const QString &key, const QString &text);

} // namespace tessella
