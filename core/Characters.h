#pragma once

// Code points that end a line or show nothing: what a text may not end in
// where a Return at its end would run a terminal's line or send a chat message.

// LF, VT, FF, CR, NEL and the line and paragraph separators: typed, each
// presses Return.
bool isLineBreak(char32_t cp);

// Whether `cp` shows nothing of its own: whitespace (line breaks included),
// a format character (Unicode Cf: zero-width space, BOM, joiners, direction
// marks), anything Unicode says a font draws nothing for when it does not
// know it (Default_Ignorable_Code_Point: variation selectors, the combining
// grapheme joiner, the Hangul fillers, ...), or a character drawn blank on
// purpose (the blank Braille pattern).
bool isInvisible(char32_t cp);
