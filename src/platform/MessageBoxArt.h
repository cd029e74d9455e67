// The game's own message box, painted in the menus' look: an oxblood leather
// panel with brass corners, a gilt line and stitching, the program's title in
// gilt, a parchment sheet for the icon and the text, and brass-rimmed plaque
// buttons. The notice is a small strip of the same stitched leather with
// cream lettering.
#pragma once

#include <string>
#include <vector>

#include "platform/MessageBoxLayout.h"
#include "platform/Text.h"
#include "platform/WindowInternal.h"

// The program's title, the caption of every message box.
constexpr const char* kProgramTitle = "Thistlebrook";

// The message's lettering; the layout measures the text with it.
TextStyle MessageTextStyle();
// The distance from one line of the message to the next.
int MessageLineHeight();

// How far the panel's soft shadow reaches past it on every side.
constexpr int kMessageShadowReach = 10;

// The flat colour of a button's face when the pointer is not on it (0xRRGGBB).
constexpr uint32_t kMessageButtonFace = 0xF7ECCD;

// The box as an overlay picture: the panel and its shadow around
// `layout.box`. `hovered` and `pressed` are button indexes, or -1.
Overlay PaintMessageBox(const MessageBoxLayout& layout, const std::vector<std::string>& lines,
                        MessageIcon icon, int hovered, int pressed);

// The notice as an overlay picture: a stitched leather strip around the
// text, with its soft shadow. Its rect starts at (0, 0); the window places it.
// The strip is never wider than `widest` pixels (the text is cut instead).
Overlay PaintNotice(const std::string& text, int widest);
