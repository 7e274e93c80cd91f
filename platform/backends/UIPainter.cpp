#include "platform/backends/UIPainter.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui/backends/imgui_impl_opengl3.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "platform/backends/GLRenderer.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/ui/UIDrawData.h"

namespace engine {
namespace {

constexpr float kAtlasSize = 48.0f;  // rasterised once at this size; scaled when drawn
const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

ImFont* LoadFont(const char* path) {
    ImGuiIO& io = ImGui::GetIO();
    if (!std::filesystem::exists(path)) {
        Log::Warning(std::string("[UI] font not found, using the built-in one: ") + path);
        return nullptr;
    }
    ImFontConfig cfg;
    cfg.OversampleH = 2;
    // Latin, dashes and the ellipsis, arrows, and the symbols the game draws (stars, the gear).
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2010, 0x2027, 0x2190, 0x21FF, 0x2600, 0x26FF, 0};
    return io.Fonts->AddFontFromFileTTF(path, kAtlasSize, &cfg, ranges);
}

// A point on the rect's border in the direction of angle a (0 = up, clockwise), with its uv.
void BorderPoint(const UIRect& r, float a, ImVec2& p, ImVec2& uv) {
    const float dx = std::sin(a), dy = -std::cos(a);
    const float hw = r.w * 0.5f, hh = r.h * 0.5f;
    const float t = 1.0f / std::max(std::fabs(dx) / std::max(hw, 1e-3f), std::fabs(dy) / std::max(hh, 1e-3f));
    p = ImVec2(r.x + hw + dx * t, r.y + hh + dy * t);
    uv = ImVec2((p.x - r.x) / std::max(r.w, 1e-3f), (p.y - r.y) / std::max(r.h, 1e-3f));
}

void RadialImage(ImDrawList* dl, ImTextureID tex, const UIDrawCommand& c) {
    const float amount = std::clamp(c.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Origin 0 bottom, 1 right, 2 top, 3 left, as angles measured clockwise from up.
    const float start = std::array<float, 4>{Mathf::PI, Mathf::PI * 0.5f, 0.0f, Mathf::PI * 1.5f}[c.fillOrigin & 3];
    const float sweep = amount * 2.0f * Mathf::PI * (c.fillClockwise ? 1.0f : -1.0f);
    const int segments = std::max(4, static_cast<int>(64 * amount));
    const ImU32 col = ToU32(c.color);
    dl->PushTextureID(tex);
    dl->PrimReserve(segments * 3, segments + 2);
    const ImVec2 centre(c.rect.x + c.rect.w * 0.5f, c.rect.y + c.rect.h * 0.5f);
    const auto base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
    dl->PrimWriteVtx(centre, ImVec2(0.5f, 0.5f), col);
    for (int i = 0; i <= segments; ++i) {
        ImVec2 p, uv;
        BorderPoint(c.rect, start + sweep * static_cast<float>(i) / static_cast<float>(segments), p, uv);
        dl->PrimWriteVtx(p, uv, col);
    }
    for (int i = 0; i < segments; ++i) {
        dl->PrimWriteIdx(base);
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
        dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
    }
    dl->PopTextureID();
}

void DrawImage(ImDrawList* dl, ImTextureID tex, const UIDrawCommand& c) {
    const UIRect& r = c.rect;
    const ImU32 col = ToU32(c.color);
    const float a = std::clamp(c.fillAmount, 0.0f, 1.0f);
    switch (c.fill) {
    case UIFillMethod::Horizontal: {
        if (c.fillOrigin == 0) dl->AddImage(tex, {r.x, r.y}, {r.x + r.w * a, r.y + r.h}, {0, 0}, {a, 1}, col);
        else dl->AddImage(tex, {r.x + r.w * (1 - a), r.y}, {r.x + r.w, r.y + r.h}, {1 - a, 0}, {1, 1}, col);
        return;
    }
    case UIFillMethod::Vertical: {
        if (c.fillOrigin == 0) dl->AddImage(tex, {r.x, r.y + r.h * (1 - a)}, {r.x + r.w, r.y + r.h}, {0, 1 - a}, {1, 1}, col);
        else dl->AddImage(tex, {r.x, r.y}, {r.x + r.w, r.y + r.h * a}, {0, 0}, {1, a}, col);
        return;
    }
    case UIFillMethod::Radial360: RadialImage(dl, tex, c); return;
    case UIFillMethod::None: break;
    }
    if (c.rotation == 0.0f) {
        dl->AddImage(tex, {r.x, r.y}, {r.x + r.w, r.y + r.h}, {0, 0}, {1, 1}, col);
        return;
    }
    // Screen y runs down, so a positive (counter-clockwise) angle turns the other way here.
    const float rad = -c.rotation * Mathf::Deg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    const ImVec2 ctr(r.x + r.w * 0.5f, r.y + r.h * 0.5f);
    auto corner = [&](float x, float y) { return ImVec2(ctr.x + x * cs - y * sn, ctr.y + x * sn + y * cs); };
    const float hw = r.w * 0.5f, hh = r.h * 0.5f;
    dl->AddImageQuad(tex, corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh), {0, 0}, {1, 0}, {1, 1},
                     {0, 1}, col);
}

// A filled rect with rounded corners, on ImGui's own outline and with its anti-aliased rim, cut
// into pieces a tile rasteriser likes. ImGui fans a convex shape out from one corner: its long
// slivers cross the whole shape, and a software rasteriser shades every pixel block once for
// each sliver that touches it. Here each corner is fanned from its arc's centre and the rest
// is three rectangles, so most blocks are shaded once.
void FillRoundedRect(ImDrawList* dl, const ImVec2& a, const ImVec2& b, ImU32 col, float radius) {
    dl->PathRect(a, b, radius);
    const int count = dl->_Path.Size;
    if (count < 8 || count % 4 != 0 || !(dl->Flags & ImDrawListFlags_AntiAliasedFill)) {
        dl->PathFillConvex(col);
        return;
    }
    // The corner radius ImGui used: no more than half the shorter side, less a pixel.
    const float r = std::min({radius, std::fabs(b.x - a.x) * 0.5f - 1.0f, std::fabs(b.y - a.y) * 0.5f - 1.0f});
    const ImVec2 centres[4] = {{a.x + r, a.y + r}, {b.x - r, a.y + r}, {b.x - r, b.y - r}, {a.x + r, b.y - r}};
    const ImVec2* p = dl->_Path.Data;
    const int n = count / 4;  // points per corner arc: top left, top right, bottom right, bottom left
    const ImVec2 uv = dl->_Data->TexUvWhitePixel;
    const ImU32 clear = col & ~IM_COL32_A_MASK;
    const float rim = dl->_FringeScale * 0.5f;
    dl->PrimReserve(3 * 4 * (n - 1) + 6 * 4 + 6 + 6 * count, 2 * count + 4);
    const auto base = static_cast<unsigned>(dl->_VtxCurrentIdx);
    const auto edgeNormal = [&](int i) {  // outwards, of the edge from point i to the next
        const ImVec2 &p0 = p[i], &p1 = p[(i + 1) % count];
        float dx = p1.x - p0.x, dy = p1.y - p0.y;
        const float d2 = dx * dx + dy * dy;
        if (d2 > 0.0f) {
            const float inv = 1.0f / std::sqrt(d2);
            dx *= inv;
            dy *= inv;
        }
        return ImVec2(dy, -dx);
    };
    // Each point moves half a pixel in and out along its corner's mitred normal: the inner ring
    // has the colour, the outer one none, and the rim between them is the anti-aliased edge.
    for (int i = 0; i < count; ++i) {
        const ImVec2 n0 = edgeNormal((i + count - 1) % count), n1 = edgeNormal(i);
        float mx = (n0.x + n1.x) * 0.5f, my = (n0.y + n1.y) * 0.5f;
        const float m2 = mx * mx + my * my;
        if (m2 > 0.000001f) {
            const float inv = std::min(1.0f / m2, 100.0f);
            mx *= inv;
            my *= inv;
        }
        dl->PrimWriteVtx(ImVec2(p[i].x - mx * rim, p[i].y - my * rim), uv, col);
        dl->PrimWriteVtx(ImVec2(p[i].x + mx * rim, p[i].y + my * rim), uv, clear);
    }
    for (const ImVec2& c : centres) dl->PrimWriteVtx(c, uv, col);
    const auto inner = [&](int i) { return static_cast<ImDrawIdx>(base + 2 * static_cast<unsigned>(i % count)); };
    const auto outer = [&](int i) { return static_cast<ImDrawIdx>(base + 2 * static_cast<unsigned>(i % count) + 1); };
    const auto centre = [&](int k) { return static_cast<ImDrawIdx>(base + 2 * static_cast<unsigned>(count) + static_cast<unsigned>(k % 4)); };
    const auto tri = [&](ImDrawIdx i0, ImDrawIdx i1, ImDrawIdx i2) {
        dl->PrimWriteIdx(i0);
        dl->PrimWriteIdx(i1);
        dl->PrimWriteIdx(i2);
    };
    for (int k = 0; k < 4; ++k) {
        for (int j = k * n; j < (k + 1) * n - 1; ++j) tri(centre(k), inner(j), inner(j + 1));
        // The straight side to the next corner, between the two arcs' centres.
        tri(centre(k), inner((k + 1) * n - 1), inner((k + 1) * n));
        tri(centre(k), inner((k + 1) * n), centre(k + 1));
    }
    tri(centre(0), centre(1), centre(2));
    tri(centre(0), centre(2), centre(3));
    for (int i = 0; i < count; ++i) {
        const int i0 = (i + count - 1) % count;
        tri(inner(i), inner(i0), outer(i0));
        tri(outer(i0), outer(i), inner(i));
    }
    dl->PathClear();
}

void DrawText(ImDrawList* dl, ImFont* font, const UIDrawCommand& c) {
    if (c.text.empty() || c.fontSize <= 0.0f) return;
    const float size = c.fontSize;
    const int a = static_cast<int>(c.align);
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // Lines are placed one by one so that each is aligned on its own.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = c.text.find('\n', start);
        std::string line = c.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (c.wrap && c.rect.w > 0.0f) {
            // Broken between words where the font says the width runs out; a word longer than
            // the line is broken where it must be.
            const float scale = size / font->FontSize;
            const char* p = line.c_str();
            const char* end = p + line.size();
            while (p < end) {
                const char* cut = font->CalcWordWrapPositionA(scale, p, end, c.rect.w);
                if (cut <= p) {
                    cut = p + 1;
                    while (cut < end && (static_cast<unsigned char>(*cut) & 0xC0) == 0x80) ++cut;
                }
                std::string piece(p, cut);
                while (!piece.empty() && piece.back() == ' ') piece.pop_back();
                lines.push_back(std::move(piece));
                p = cut;
                while (p < end && *p == ' ') ++p;
            }
            if (line.empty()) lines.emplace_back();
        } else {
            lines.push_back(std::move(line));
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const float lineHeight = size * 1.15f;
    const float total = lineHeight * static_cast<float>(lines.size());
    float y = c.rect.y + (row == 0 ? 0.0f : row == 1 ? (c.rect.h - total) * 0.5f : c.rect.h - total);
    const ImU32 col = ToU32(c.color);
    for (const auto& line : lines) {
        const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0.0f, line.c_str());
        const float x = c.rect.x + (column == 0 ? 0.0f : column == 1 ? (c.rect.w - ts.x) * 0.5f : c.rect.w - ts.x);
        dl->AddText(font, size, ImVec2(std::round(x), std::round(y + (lineHeight - size) * 0.5f)), col, line.c_str());
        y += lineHeight;
    }
}

}  // namespace

UIPainter::~UIPainter() { Shutdown(); }

bool UIPainter::Init(const std::string& glslVersion) {
    IMGUI_CHECKVERSION();
    auto* ctx = ImGui::CreateContext();
    context = ctx;
    ImGui::SetCurrentContext(ctx);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (!ImGui_ImplOpenGL3_Init(glslVersion.c_str()) || !ImGui_ImplOpenGL3_CreateDeviceObjects()) {
        Log::Error("[UI] the UI renderer could not start");
        ImGui::DestroyContext(ctx);
        context = nullptr;
        return false;
    }
    // The GL backend uploads its atlas as RGBA, four bytes a texel for what is only coverage: for
    // two faces at 48 px that is a 17 MB texture plus a 17 MB copy while it is made. Its device
    // objects are made above while the atlas holds just the small built-in face; ours is then
    // built and uploaded as one channel, read as white with that coverage as alpha.
    io.Fonts->Clear();
    regular = LoadFont(kFontRegular);
    bold = LoadFont(kFontBold);
    if (!regular) regular = io.Fonts->AddFontDefault();
    if (!bold) bold = regular;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    GLint lastTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGenTextures(1, &fontTexture);
    glBindTexture(GL_TEXTURE_2D, fontTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(fontTexture)));
    io.Fonts->ClearTexData();
    ready = true;
    return true;
}

void UIPainter::Shutdown() {
    if (!context) return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context));
    if (fontTexture) {
        glDeleteTextures(1, &fontTexture);
        fontTexture = 0;
    }
    if (ready) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(static_cast<ImGuiContext*>(context));
    context = nullptr;
    ready = false;
}

void UIPainter::Paint(const UIDrawData& data, int width, int height, GLRenderer& gl) {
    if (!ready) return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context));
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    for (const UIDrawCommand& c : data.commands) {
        const bool clipped = c.clip.w > 0.0f;
        if (clipped) dl->PushClipRect({c.clip.x, c.clip.y}, {c.clip.x + c.clip.w, c.clip.y + c.clip.h}, true);
        switch (c.kind) {
        case UIDrawCommand::Kind::Rect: {
            const ImVec2 a(c.rect.x, c.rect.y), b(c.rect.x + c.rect.w, c.rect.y + c.rect.h);
            const float radius = std::min(c.cornerRadius, std::min(c.rect.w, c.rect.h) * 0.5f);
            if (c.outline > 0.0f) dl->AddRect(a, b, ToU32(c.color), radius, 0, c.outline);
            else FillRoundedRect(dl, a, b, ToU32(c.color), radius);
            break;
        }
        case UIDrawCommand::Kind::Image: {
            if (!c.image) break;
            const unsigned tex = gl.TextureFor(*c.image);
            DrawImage(dl, reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(tex)), c);
            break;
        }
        case UIDrawCommand::Kind::Text:
            DrawText(dl, static_cast<ImFont*>(c.bold ? bold : regular), c);
            break;
        }
        if (clipped) dl->PopClipRect();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
