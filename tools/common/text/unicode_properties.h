#pragma once
// What list, ed and sortf need to know of a character beyond ASCII, from
// the generated tables of unicode_data.h (the ASCII controls are the
// callers' own business).
namespace velt::tools {

// East Asian wide or fullwidth: two cells on a terminal.
bool IsWide(char32_t c);
// A mark that goes with the character before it, in that character's cell.
bool IsCombining(char32_t c);
// A control or format character beyond ASCII, or a line or paragraph
// separator: one a terminal would act on or hide, so never sent to it.
bool IsHidden(char32_t c);
// The simple upper-case mapping: é to É; a character without one (ß, or
// any that is not a small letter) is its own.
char32_t SimpleUpper(char32_t c);

}  // namespace velt::tools
