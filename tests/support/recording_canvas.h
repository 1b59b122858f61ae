// A canvas that records every drawing call with the tool settings it was made with, so
// tests can check what was drawn, where, in which colour and in which order.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "view/canvas.h"

struct CanvasCall {
    enum Kind { FillRect, FrameRect, TextOut, MoveTo, LineTo, Arc };
    Kind kind;
    std::vector<int> args;  // the coordinates, as passed
    std::string text;       // TextOut only
    TPen pen;
    TBrush brush;
    TFont font;
};

class RecordingCanvas : public Canvas {
public:
    void FillRect(const TRect& r) override { Record(CanvasCall::FillRect, {r.Left, r.Top, r.Right, r.Bottom}); }
    void FrameRect(const TRect& r) override { Record(CanvasCall::FrameRect, {r.Left, r.Top, r.Right, r.Bottom}); }
    void TextOut(int x, int y, const std::string& text) override { Record(CanvasCall::TextOut, {x, y}, text); }
    void MoveTo(int x, int y) override { Record(CanvasCall::MoveTo, {x, y}); }
    void LineTo(int x, int y) override { Record(CanvasCall::LineTo, {x, y}); }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override
    {
        Record(CanvasCall::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
    }

    std::vector<CanvasCall> calls;

    std::vector<CanvasCall> Calls(CanvasCall::Kind kind) const
    {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : calls)
            if (call.kind == kind) found.push_back(call);
        return found;
    }

private:
    void Record(CanvasCall::Kind kind, std::vector<int> args, std::string text = {})
    {
        calls.push_back({kind, std::move(args), std::move(text), Pen, Brush, Font});
    }
};

inline std::string ColourName(TColor colour)
{
    if (colour == clGreen) return "green";
    if (colour == clRed) return "red";
    if (colour == clBlue) return "blue";
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(colour));
    return hex;
}

// One call as text, with the one tool setting that decides how it looks:
// "FillRect(4,33,10,39) brush green", "Arc(64,16,104,56,77,36,77,36) pen red/3", "TextOut(33,2) A".
inline std::string Describe(const CanvasCall& call)
{
    static const char* const names[] = {"FillRect", "FrameRect", "TextOut", "MoveTo", "LineTo", "Arc"};
    std::string text = std::string(names[call.kind]) + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) text += (i ? "," : "") + std::to_string(call.args[i]);
    text += ")";
    switch (call.kind) {
    case CanvasCall::FillRect:
    case CanvasCall::FrameRect:
        return text + " brush " + ColourName(call.brush.Color);
    case CanvasCall::TextOut:
        return text + " " + call.text;
    case CanvasCall::MoveTo:
    case CanvasCall::LineTo:
    case CanvasCall::Arc:
        break;
    }
    return text + " pen " + ColourName(call.pen.Color) + "/" + std::to_string(call.pen.Width);
}

inline std::vector<std::string> Describe(const RecordingCanvas& canvas)
{
    std::vector<std::string> lines;
    for (const CanvasCall& call : canvas.calls) lines.push_back(Describe(call));
    return lines;
}
