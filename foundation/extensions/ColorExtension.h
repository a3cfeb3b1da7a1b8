/*
 * Offers static conversions and constants that share no mutable state, so calls need no object and
 * no order. Colours are passed and returned by value with float channels, where 1.0 corresponds to
 * byte 255. HexToColor reads what ColorToHex writes, so a colour can go to text and back, rounded
 * to the nearest byte and limited to 0..1 on the way. The named constants and HexToColor both
 * build their colours with engine::Color::FromBytes, so a name and its hex text agree.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

// Colour conversions and the web's named colours (CSS colour keywords, opaque). The member
// names keep the spelling other code and content use (Burlywood, LightGoldenodYellow, ...).
class ColorExtension {
public:
    // Channels 0..255, each divided by 255.
    static engine::Color RGBToColor(int red, int green, int blue, float alpha = 1.0f);
    // An HTML colour of 3, 4, 6 or 8 hex digits (RGB, RGBA, RRGGBB, RRGGBBAA), "#" optional. A
    // text that does not parse gives kUnparsedColor.
    static engine::Color HexToColor(std::string_view text);
    // Changes a copy, so it can be applied to the constants below: WithAlpha(Red, 0.5f) is a half
    // transparent red, which ColorToHex writes as FF000080. Alpha is a fraction and is stored as
    // given, without clamping.
    static engine::Color WithAlpha(engine::Color color, float alpha);
    // Eight upper-case hex digits RRGGBBAA without "#".
    static std::string ColorToHex(engine::Color color);

    // Returned in place of an error, so a caller that must notice a bad text compares with this
    // value. The text "00000000" has the same four zero channels and cannot be told apart from a
    // bad one that way. Black differs from it by its alpha.
    static constexpr engine::Color kUnparsedColor{0.0f, 0.0f, 0.0f, 0.0f};

    // The table is in alphabetical order, with red, green and blue given as bytes and alpha left
    // to FromBytes. Being constexpr, the entries can be used in constant expressions and have no
    // start-up order to worry about, but they need FromBytes to stay constexpr too. To check an
    // entry against a hex code, split each byte into two digits: 240, 248, 255 is F0, F8, FF.
    static constexpr engine::Color AliceBlue = engine::Color::FromBytes(240, 248, 255);
    static constexpr engine::Color AntiqueWhite = engine::Color::FromBytes(250, 235, 215);
    // Same value as Cyan, so comparing colours cannot tell the two names apart.
    static constexpr engine::Color Aqua = engine::Color::FromBytes(0, 255, 255);
    static constexpr engine::Color Aquamarine = engine::Color::FromBytes(127, 255, 212);
    static constexpr engine::Color Azure = engine::Color::FromBytes(240, 255, 255);
    static constexpr engine::Color Beige = engine::Color::FromBytes(245, 245, 220);
    static constexpr engine::Color Bisque = engine::Color::FromBytes(255, 228, 196);
    // Opaque, unlike kUnparsedColor, which has the same red, green and blue.
    static constexpr engine::Color Black = engine::Color::FromBytes(0, 0, 0);
    static constexpr engine::Color BlanchedAlmond = engine::Color::FromBytes(255, 235, 205);
    static constexpr engine::Color Blue = engine::Color::FromBytes(0, 0, 255);
    static constexpr engine::Color BlueViolet = engine::Color::FromBytes(138, 43, 226);
    static constexpr engine::Color Brown = engine::Color::FromBytes(165, 42, 42);
    // One capital letter only; Lavenderblush, Mintcream, Olivedrab, Orangered and Seashell are
    // written the same way, while names such as BlanchedAlmond capitalise each word.
    static constexpr engine::Color Burlywood = engine::Color::FromBytes(222, 184, 135);
    static constexpr engine::Color CadetBlue = engine::Color::FromBytes(95, 158, 160);
    static constexpr engine::Color Chartreuse = engine::Color::FromBytes(127, 255, 0);
    static constexpr engine::Color Chocolate = engine::Color::FromBytes(210, 105, 30);
    static constexpr engine::Color Coral = engine::Color::FromBytes(255, 127, 80);
    static constexpr engine::Color CornflowerBlue = engine::Color::FromBytes(100, 149, 237);
    static constexpr engine::Color Cornsilk = engine::Color::FromBytes(255, 248, 220);
    static constexpr engine::Color Crimson = engine::Color::FromBytes(220, 20, 60);
    // Same value as Aqua; a change to one has to be made to the other.
    static constexpr engine::Color Cyan = engine::Color::FromBytes(0, 255, 255);
    static constexpr engine::Color DarkBlue = engine::Color::FromBytes(0, 0, 139);
    static constexpr engine::Color DarkCyan = engine::Color::FromBytes(0, 139, 139);
    static constexpr engine::Color DarkGoldenrod = engine::Color::FromBytes(184, 134, 11);
    // Lighter than Gray, despite the name: 169 against 128. From dark to light the neutral greys
    // run DimGray 105, Gray 128, DarkGray 169, Silver 192, LightGray 211, Gainsboro 220,
    // WhiteSmoke 245.
    static constexpr engine::Color DarkGray = engine::Color::FromBytes(169, 169, 169);
    static constexpr engine::Color DarkGreen = engine::Color::FromBytes(0, 100, 0);
    static constexpr engine::Color DarkKhaki = engine::Color::FromBytes(189, 183, 107);
    static constexpr engine::Color DarkMagenta = engine::Color::FromBytes(139, 0, 139);
    static constexpr engine::Color DarkOliveGreen = engine::Color::FromBytes(85, 107, 47);
    static constexpr engine::Color DarkOrange = engine::Color::FromBytes(255, 140, 0);
    static constexpr engine::Color DarkOrchid = engine::Color::FromBytes(153, 50, 204);
    static constexpr engine::Color DarkRed = engine::Color::FromBytes(139, 0, 0);
    static constexpr engine::Color DarkSalmon = engine::Color::FromBytes(233, 150, 122);
    // Lighter than SeaGreen in all three channels (46, 139, 87 there), so "Dark" is no guide to
    // brightness here.
    static constexpr engine::Color DarkSeaGreen = engine::Color::FromBytes(143, 188, 143);
    static constexpr engine::Color DarkSlateBlue = engine::Color::FromBytes(72, 61, 139);
    static constexpr engine::Color DarkSlateGray = engine::Color::FromBytes(47, 79, 79);
    static constexpr engine::Color DarkTurquoise = engine::Color::FromBytes(0, 206, 209);
    static constexpr engine::Color DarkViolet = engine::Color::FromBytes(148, 0, 211);
    static constexpr engine::Color DeepPink = engine::Color::FromBytes(255, 20, 147);
    static constexpr engine::Color DeepSkyBlue = engine::Color::FromBytes(0, 191, 255);
    static constexpr engine::Color DimGray = engine::Color::FromBytes(105, 105, 105);
    static constexpr engine::Color DodgerBlue = engine::Color::FromBytes(30, 144, 255);
    static constexpr engine::Color FireBrick = engine::Color::FromBytes(178, 34, 34);
    static constexpr engine::Color FloralWhite = engine::Color::FromBytes(255, 250, 240);
    static constexpr engine::Color ForestGreen = engine::Color::FromBytes(34, 139, 34);
    // Same value as Magenta.
    static constexpr engine::Color Fuchsia = engine::Color::FromBytes(255, 0, 255);
    static constexpr engine::Color Gainsboro = engine::Color::FromBytes(220, 220, 220);
    static constexpr engine::Color GhostWhite = engine::Color::FromBytes(248, 248, 255);
    static constexpr engine::Color Gold = engine::Color::FromBytes(255, 215, 0);
    static constexpr engine::Color Goldenrod = engine::Color::FromBytes(218, 165, 32);
    static constexpr engine::Color Gray = engine::Color::FromBytes(128, 128, 128);
    // Half-strength green, 128 of 255; the full green channel is Lime.
    static constexpr engine::Color Green = engine::Color::FromBytes(0, 128, 0);
    // Not the same as YellowGreen, which is darker: its green is 205 where this one has 255.
    static constexpr engine::Color GreenYellow = engine::Color::FromBytes(173, 255, 47);
    static constexpr engine::Color Honeydew = engine::Color::FromBytes(240, 255, 240);
    static constexpr engine::Color HotPink = engine::Color::FromBytes(255, 105, 180);
    static constexpr engine::Color IndianRed = engine::Color::FromBytes(205, 92, 92);
    static constexpr engine::Color Indigo = engine::Color::FromBytes(75, 0, 130);
    static constexpr engine::Color Ivory = engine::Color::FromBytes(255, 255, 240);
    static constexpr engine::Color Khaki = engine::Color::FromBytes(240, 230, 140);
    static constexpr engine::Color Lavender = engine::Color::FromBytes(230, 230, 250);
    static constexpr engine::Color Lavenderblush = engine::Color::FromBytes(255, 240, 245);
    static constexpr engine::Color LawnGreen = engine::Color::FromBytes(124, 252, 0);
    static constexpr engine::Color LemonChiffon = engine::Color::FromBytes(255, 250, 205);
    static constexpr engine::Color LightBlue = engine::Color::FromBytes(173, 216, 230);
    static constexpr engine::Color LightCoral = engine::Color::FromBytes(240, 128, 128);
    static constexpr engine::Color LightCyan = engine::Color::FromBytes(224, 255, 255);
    // The name lacks an "r" and is used by that spelling, so correcting it would break the code
    // that refers to it.
    static constexpr engine::Color LightGoldenodYellow = engine::Color::FromBytes(250, 250, 210);
    static constexpr engine::Color LightGray = engine::Color::FromBytes(211, 211, 211);
    static constexpr engine::Color LightGreen = engine::Color::FromBytes(144, 238, 144);
    // Slightly deeper than Pink, with green and blue each 10 lower.
    static constexpr engine::Color LightPink = engine::Color::FromBytes(255, 182, 193);
    static constexpr engine::Color LightSalmon = engine::Color::FromBytes(255, 160, 122);
    static constexpr engine::Color LightSeaGreen = engine::Color::FromBytes(32, 178, 170);
    // Differs from SkyBlue in the blue channel alone, 250 against 235.
    static constexpr engine::Color LightSkyBlue = engine::Color::FromBytes(135, 206, 250);
    // Each byte is a doubled hex digit (77, 88, 99), so HexToColor gives this colour for the short
    // form "789" as well.
    static constexpr engine::Color LightSlateGray = engine::Color::FromBytes(119, 136, 153);
    static constexpr engine::Color LightSteelBlue = engine::Color::FromBytes(176, 196, 222);
    static constexpr engine::Color LightYellow = engine::Color::FromBytes(255, 255, 224);
    // Pure green at full strength, the counterpart of Red and Blue.
    static constexpr engine::Color Lime = engine::Color::FromBytes(0, 255, 0);
    static constexpr engine::Color LimeGreen = engine::Color::FromBytes(50, 205, 50);
    static constexpr engine::Color Linen = engine::Color::FromBytes(250, 240, 230);
    // Same value as Fuchsia.
    static constexpr engine::Color Magenta = engine::Color::FromBytes(255, 0, 255);
    // Darker than DarkRed, 128 against 139 in the red channel.
    static constexpr engine::Color Maroon = engine::Color::FromBytes(128, 0, 0);
    static constexpr engine::Color MediumAquamarine = engine::Color::FromBytes(102, 205, 170);
    static constexpr engine::Color MediumBlue = engine::Color::FromBytes(0, 0, 205);
    static constexpr engine::Color MediumOrchid = engine::Color::FromBytes(186, 85, 211);
    static constexpr engine::Color MediumPurple = engine::Color::FromBytes(147, 112, 219);
    static constexpr engine::Color MediumSeaGreen = engine::Color::FromBytes(60, 179, 113);
    static constexpr engine::Color MediumSlateBlue = engine::Color::FromBytes(123, 104, 238);
    static constexpr engine::Color MediumSpringGreen = engine::Color::FromBytes(0, 250, 154);
    static constexpr engine::Color MediumTurquoise = engine::Color::FromBytes(72, 209, 204);
    static constexpr engine::Color MediumVioletRed = engine::Color::FromBytes(199, 21, 133);
    static constexpr engine::Color MidnightBlue = engine::Color::FromBytes(25, 25, 112);
    static constexpr engine::Color Mintcream = engine::Color::FromBytes(245, 255, 250);
    static constexpr engine::Color MistyRose = engine::Color::FromBytes(255, 228, 225);
    static constexpr engine::Color Moccasin = engine::Color::FromBytes(255, 228, 181);
    static constexpr engine::Color NavajoWhite = engine::Color::FromBytes(255, 222, 173);
    // The darkest of the pure blues: Navy 128, DarkBlue 139, MediumBlue 205, Blue 255.
    static constexpr engine::Color Navy = engine::Color::FromBytes(0, 0, 128);
    static constexpr engine::Color OldLace = engine::Color::FromBytes(253, 245, 230);
    static constexpr engine::Color Olive = engine::Color::FromBytes(128, 128, 0);
    static constexpr engine::Color Olivedrab = engine::Color::FromBytes(107, 142, 35);
    // ColorToHex gives FFA500FF: 165 is 10 * 16 + 5, and the last two digits are the opaque alpha.
    static constexpr engine::Color Orange = engine::Color::FromBytes(255, 165, 0);
    static constexpr engine::Color Orangered = engine::Color::FromBytes(255, 69, 0);
    static constexpr engine::Color Orchid = engine::Color::FromBytes(218, 112, 214);
    static constexpr engine::Color PaleGoldenrod = engine::Color::FromBytes(238, 232, 170);
    static constexpr engine::Color PaleGreen = engine::Color::FromBytes(152, 251, 152);
    static constexpr engine::Color PaleTurquoise = engine::Color::FromBytes(175, 238, 238);
    static constexpr engine::Color PaleVioletred = engine::Color::FromBytes(219, 112, 147);
    static constexpr engine::Color PapayaWhip = engine::Color::FromBytes(255, 239, 213);
    static constexpr engine::Color PeachPuff = engine::Color::FromBytes(255, 218, 185);
    static constexpr engine::Color Peru = engine::Color::FromBytes(205, 133, 63);
    static constexpr engine::Color Pink = engine::Color::FromBytes(255, 192, 203);
    static constexpr engine::Color Plum = engine::Color::FromBytes(221, 160, 221);
    static constexpr engine::Color PowderBlue = engine::Color::FromBytes(176, 224, 230);
    // Slightly darker than DarkMagenta, which has 139 where this one has 128.
    static constexpr engine::Color Purple = engine::Color::FromBytes(128, 0, 128);
    static constexpr engine::Color Red = engine::Color::FromBytes(255, 0, 0);
    static constexpr engine::Color RosyBrown = engine::Color::FromBytes(188, 143, 143);
    static constexpr engine::Color RoyalBlue = engine::Color::FromBytes(65, 105, 225);
    static constexpr engine::Color SaddleBrown = engine::Color::FromBytes(139, 69, 19);
    static constexpr engine::Color Salmon = engine::Color::FromBytes(250, 128, 114);
    static constexpr engine::Color SandyBrown = engine::Color::FromBytes(244, 164, 96);
    static constexpr engine::Color SeaGreen = engine::Color::FromBytes(46, 139, 87);
    static constexpr engine::Color Seashell = engine::Color::FromBytes(255, 245, 238);
    static constexpr engine::Color Sienna = engine::Color::FromBytes(160, 82, 45);
    static constexpr engine::Color Silver = engine::Color::FromBytes(192, 192, 192);
    static constexpr engine::Color SkyBlue = engine::Color::FromBytes(135, 206, 235);
    static constexpr engine::Color SlateBlue = engine::Color::FromBytes(106, 90, 205);
    static constexpr engine::Color SlateGray = engine::Color::FromBytes(112, 128, 144);
    static constexpr engine::Color Snow = engine::Color::FromBytes(255, 250, 250);
    static constexpr engine::Color SpringGreen = engine::Color::FromBytes(0, 255, 127);
    static constexpr engine::Color SteelBlue = engine::Color::FromBytes(70, 130, 180);
    static constexpr engine::Color Tan = engine::Color::FromBytes(210, 180, 140);
    // Slightly darker than DarkCyan, which has 139 where this one has 128.
    static constexpr engine::Color Teal = engine::Color::FromBytes(0, 128, 128);
    static constexpr engine::Color Thistle = engine::Color::FromBytes(216, 191, 216);
    // Worked example of parsing: in "#FF6347" the pairs give 15 * 16 + 15 = 255, 6 * 16 + 3 = 99
    // and 4 * 16 + 7 = 71, with alpha 255 filled in.
    static constexpr engine::Color Tomato = engine::Color::FromBytes(255, 99, 71);
    static constexpr engine::Color Turquoise = engine::Color::FromBytes(64, 224, 208);
    static constexpr engine::Color Violet = engine::Color::FromBytes(238, 130, 238);
    static constexpr engine::Color Wheat = engine::Color::FromBytes(245, 222, 179);
    // All channels at 1.0 once converted, the upper end of what ColorToHex can write; brighter
    // values are cut to FF.
    static constexpr engine::Color White = engine::Color::FromBytes(255, 255, 255);
    static constexpr engine::Color WhiteSmoke = engine::Color::FromBytes(245, 245, 245);
    static constexpr engine::Color Yellow = engine::Color::FromBytes(255, 255, 0);
    static constexpr engine::Color YellowGreen = engine::Color::FromBytes(154, 205, 50);
};
