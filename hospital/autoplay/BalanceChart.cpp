/*
 * Turns a balance report into an RGBA picture held in memory. Draw first derives the scales from
 * the report's series, then paints through Canvas, which writes straight into the image's pixels
 * and clips at its edges. Later paint covers earlier paint, so the order matters: grid and labels,
 * axes, purchase ticks, then the two curves. Text comes from a small bit font, and TextWidth has
 * to agree with what Text draws, because labels are placed by it before they are painted.
 */
#include "hospital/autoplay/BalanceChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "hospital/core/money/CurrenciesHelper.h"

namespace Tarvel::Autoplay {
namespace {

using Rgb = BalanceChart::Rgb;

// A block font five rows high: each glyph is five rows of `width` bits (3 unless given), the high
// bit on the left.
struct Glyph {
    char c;
    std::array<std::uint8_t, 5> rows;
    int width = 3;
};
// Only capitals are listed, since Text folds lower case to them. A character without an entry
// draws nothing but still takes four columns.
constexpr Glyph kFont[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'.', {0, 0, 0, 0, 2}}, {'K', {5, 5, 6, 5, 5}},
    {'M', {17, 27, 21, 17, 17}, 5}, {'B', {6, 5, 6, 5, 6}}, {'T', {7, 2, 2, 2, 2}}, {'O', {7, 5, 5, 5, 7}},
    {'N', {6, 5, 5, 5, 5}}, {'E', {7, 4, 6, 4, 7}}, {'Y', {5, 5, 2, 2, 2}}, {'C', {7, 4, 4, 4, 7}},
    {'U', {5, 5, 5, 5, 7}}, {'R', {6, 5, 6, 5, 5}}, {'S', {7, 4, 7, 1, 7}}, {'I', {7, 2, 2, 2, 7}},
    {'A', {2, 5, 7, 5, 5}}, {'P', {7, 5, 7, 4, 4}}, {'H', {5, 5, 7, 5, 5}}, {'Q', {7, 5, 5, 7, 1}},
    {'D', {6, 5, 5, 5, 6}}, {'L', {4, 4, 4, 4, 7}}, {'-', {0, 0, 7, 0, 0}}, {'/', {1, 1, 2, 4, 4}},
};

class Canvas {
public:
    explicit Canvas(engine::Image& i) : image(i) {}
    // Pixels outside the image are dropped, so lines and labels may run over an edge without a
    // check by the caller.
    void Set(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
        std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }
    // Both corners are included: x0 == x1 gives a column one pixel wide, and x1 < x0 draws
    // nothing.
    void Fill(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Set(x, y, c);
    }
    // A line two pixels thick.
    void Line(int x0, int y0, int x1, int y1, Rgb c) {
        // Bresenham's line: dx is kept positive and dy negative, and err tells which axis is due
        // for a step. From (0,0) to (4,2), err starts at 2 and the points are (0,0), (1,1), (2,1),
        // (3,2), (4,2).
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            Fill(x0, y0, x0 + 1, y0 + 1, c);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    // Text at scale s (each font pixel an s x s block); returns the width drawn.
    int Text(int x, int y, const std::string& text, Rgb c, int s = 2) {
        int cx = x;
        for (char ch : text) {
            const char up = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
            int advance = 4;
            for (const Glyph& g : kFont) {
                if (g.c != up) continue;
                for (int row = 0; row < 5; ++row)
                    for (int col = 0; col < g.width; ++col)
                        if (g.rows[row] & (1 << (g.width - 1 - col)))
                            Fill(cx + col * s, y + row * s, cx + col * s + s - 1, y + row * s + s - 1, c);
                advance = g.width + 1;
            }
            cx += advance * s;
        }
        return cx - x;
    }
    // Must match the advance in Text: glyph width plus one empty column, so 6 for M and 4 for the
    // rest. "MIN" at scale 2 is (6 + 4 + 4) * 2 = 28. Another glyph wider than three needs its
    // case here too, or its labels shift.
    static int TextWidth(const std::string& text, int s = 2) {
        int w = 0;
        for (char ch : text) w += (ch == 'M' || ch == 'm' ? 6 : 4) * s;
        return w;
    }

private:
    engine::Image& image;
};

// A round step for an axis covering 0..maximum in about `steps` steps: 1, 2 or 5 times a power of ten.
double NiceStep(double maximum, int steps) {
    // The lower bound keeps log10 away from zero. For a maximum of 1234 in 5 steps, raw is 246.8
    // and power 100; 100 and 200 are too small, so the step is 500.
    const double raw = std::max(maximum, 1e-9) / steps;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // A step below 1 is raised to 1, so marks fall on whole amounts, cures and minutes and the
    // rounded labels stay true.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return std::max(m * power, 1.0);
    return 10.0 * power;
}

std::string MinutesLabel(double minutes) {
    std::string s = std::to_string(static_cast<long long>(std::llround(minutes)));
    return s;
}

}  // namespace

// Needs x and y inside the image; unlike Canvas::Set it does no clipping. Alpha is left out.
Rgb BalanceChart::PixelAt(const engine::Image& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

engine::Image BalanceChart::Draw(const BalanceReport& report, int width, int height) {
    engine::Image image;
    // The margins below take 130 pixels across and 90 down, so the smallest picture still has a
    // plot of 70 by 60.
    image.width = std::max(width, 200);
    image.height = std::max(height, 150);
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    image.name = "balance chart";
    image.id = engine::Image::NextId();
    Canvas canvas(image);

    const int left = 70, right = image.width - 60, top = 40, bottom = image.height - 50;
    const auto& series = report.Series();
    // The last point may lie later than the report's duration, and the larger of the two keeps the
    // curve inside the plot. The minimum of 60 seconds also keeps X from dividing by zero.
    double duration = std::max(report.Duration(), series.empty() ? 0.0 : series.back().time);
    duration = std::max(duration, 60.0);
    // Starting at 1 keeps both scales above zero when the report has no money or no cures.
    int maxMoney = 1, maxCures = 1;
    for (const auto& p : series) {
        maxMoney = std::max(maxMoney, p.money);
        maxCures = std::max(maxCures, p.cures);
    }
    const double moneyStep = NiceStep(maxMoney, 5), cureStep = NiceStep(maxCures, 5);
    // The top is rounded up to a whole step, so the highest value fits under the last mark: 1234
    // with a step of 500 gives 1500.
    const double moneyTop = std::ceil(maxMoney / moneyStep) * moneyStep;
    const double curesTop = std::ceil(maxCures / cureStep) * cureStep;
    const double minutes = duration / 60.0, minuteStep = NiceStep(minutes, 8);

    // At the default width the plot runs from 70 to 900, so 300 s of 600 lands at 70 + 415 = 485.
    // The two Y functions subtract from bottom because rows count downwards.
    auto X = [&](double time) { return left + static_cast<int>(std::lround((right - left) * time / duration)); };
    auto YMoney = [&](double v) { return bottom - static_cast<int>(std::lround((bottom - top) * v / moneyTop)); };
    auto YCures = [&](double v) { return bottom - static_cast<int>(std::lround((bottom - top) * v / curesTop)); };

    // Grid and scales.
    for (double v = 0; v <= moneyTop + 1e-9; v += moneyStep) {
        const int y = YMoney(v);
        canvas.Fill(left, y, right, y, kGrid);
        const std::string label = CurrenciesHelper::Format(static_cast<float>(v));
        canvas.Text(left - 8 - Canvas::TextWidth(label), y - 5, label, kMoney);
    }
    for (double v = 0; v <= curesTop + 1e-9; v += cureStep) {
        const int y = YCures(v);
        // Cures get short marks instead of full lines, as their steps need not line up with the
        // money grid.
        canvas.Fill(right - 4, y, right, y, kCures);
        canvas.Text(right + 8, y - 5, std::to_string(static_cast<long long>(std::llround(v))), kCures);
    }
    // The time axis ends at the real duration, not at a round mark: 13 minutes give a step of 2
    // and a last label of 12.
    for (double m = 0; m <= minutes + 1e-9; m += minuteStep) {
        const int x = X(m * 60.0);
        canvas.Fill(x, top, x, bottom, kGrid);
        const std::string label = MinutesLabel(m);
        canvas.Text(x - Canvas::TextWidth(label) / 2, bottom + 10, label, kAxis);
    }
    canvas.Fill(left, top, left + 1, bottom, kAxis);
    canvas.Fill(left, bottom, right, bottom + 1, kAxis);
    canvas.Fill(right, top, right + 1, bottom, kAxis);
    canvas.Text(left, 12, "MONEY", kMoney, 3);
    canvas.Text(right - Canvas::TextWidth("CURES", 3), 12, "CURES", kCures, 3);
    const std::string axis = "MIN";
    canvas.Text((left + right) / 2 - Canvas::TextWidth(axis) / 2, bottom + 28, axis, kAxis);

    // Purchases: a tick rising from the time line.
    for (const auto& p : report.Purchases()) {
        const int x = X(p.time);
        canvas.Fill(x - 1, bottom - 14, x + 1, bottom - 2, kPurchase);
    }
    // The series as steps: a value holds until the next point.
    for (std::size_t i = 1; i < series.size(); ++i) {
        // Each pair of points gives a level line at the old value, then an upright one at the new
        // point's time. Money is drawn second and covers cures where they meet. A single point
        // draws no curve.
        const auto& a = series[i - 1];
        const auto& b = series[i];
        canvas.Line(X(a.time), YCures(a.cures), X(b.time), YCures(a.cures), kCures);
        canvas.Line(X(b.time), YCures(a.cures), X(b.time), YCures(b.cures), kCures);
        canvas.Line(X(a.time), YMoney(a.money), X(b.time), YMoney(a.money), kMoney);
        canvas.Line(X(b.time), YMoney(a.money), X(b.time), YMoney(b.money), kMoney);
    }
    image.version = 1;
    return image;
}

}  // namespace Tarvel::Autoplay
