// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Glyph cells in an X server's RENDER glyph set, composited on the window.

#include "X11Desktop.h"

#include "Logging.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace orv {
namespace {

// This is the toolkit's own connection, so requests made here stay in order with the ones Qt
// sends. Null without an application object or on a platform other than X11.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// xcb hands out replies and errors allocated with malloc, so they must go back through free, not
// delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
// A failed request gives a null reply, which the pointer holds without ever calling the deleter,
// so a plain null test is enough.
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

// The server's picture formats: asked for once, one round trip.
const xcb_render_query_pict_formats_reply_t* Formats(xcb_connection_t* c) {
    // Filled by the first call only: later calls get the same reply whatever connection they pass,
    // and a null from a failed first query is kept too. Callers borrow the pointer and must not
    // free it.
    static const Reply<xcb_render_query_pict_formats_reply_t> formats(
        xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr));
    return formats.get();
}

// Coverage alone, one byte a pixel.
xcb_render_pictformat_t AlphaFormat(const xcb_render_query_pict_formats_reply_t* formats) {
    for (auto it = xcb_render_query_pict_formats_formats_iterator(formats); it.rem;
         xcb_render_pictforminfo_next(&it)) {
        const xcb_render_pictforminfo_t& f = *it.data;
        // Eight bits deep with all of them alpha and no colour masks. The depth test alone would
        // also let through formats that spend the eight bits on colour.
        if (f.type == XCB_RENDER_PICT_TYPE_DIRECT && f.depth == 8 && f.direct.alpha_mask == 0xff &&
            f.direct.red_mask == 0 && f.direct.green_mask == 0 && f.direct.blue_mask == 0)
            return f.id;
    }
    return XCB_NONE;
}

// A picture of a window needs the format that belongs to the window's visual. The reply nests
// visuals in depths in screens, hence the three loops; XCB_NONE means that the server lists no
// format for the visual.
xcb_render_pictformat_t FormatOf(const xcb_render_query_pict_formats_reply_t* formats,
                                 xcb_visualid_t visual) {
    for (auto screens = xcb_render_query_pict_formats_screens_iterator(formats); screens.rem;
         xcb_render_pictscreen_next(&screens))
        for (auto depths = xcb_render_pictscreen_depths_iterator(screens.data); depths.rem;
             xcb_render_pictdepth_next(&depths))
            for (auto visuals = xcb_render_pictdepth_visuals_iterator(depths.data); visuals.rem;
                 xcb_render_pictvisual_next(&visuals))
                if (visuals.data->visual == visual)
                    return visuals.data->format;
    return XCB_NONE;
}

xcb_render_color_t Color(QRgb rgb) {
    // Spreads 8 bits over 16 so that both ends meet: 0xff * 0x101 is 0xffff and 0x80 becomes
    // 0x8080. A shift by 8 would leave full white and full opacity short of the maximum.
    const auto wide = [](int channel) { return static_cast<std::uint16_t>(channel * 0x101); };
    return {wide(qRed(rgb)), wide(qGreen(rgb)), wide(qBlue(rgb)), wide(qAlpha(rgb))};
}

bool Fits16(const QRect& r) {
    constexpr int low = std::numeric_limits<std::int16_t>::min();
    constexpr int high = std::numeric_limits<std::int16_t>::max();
    // The protocol's rectangles have signed 16-bit corners and unsigned 16-bit sizes. QRect's
    // right() is x + width - 1, so the strict test keeps x + width itself within 32767: x 32000
    // with width 767 passes, with width 768 it does not.
    return r.left() >= low && r.top() >= low && r.right() < high && r.bottom() < high &&
           r.width() <= 0xffff && r.height() <= 0xffff;
}

// One element of a glyph list: a count of one, three bytes of padding, the
// pen's step and the glyph.
struct GlyphElement {
    std::uint8_t Count = 1;
    std::uint8_t Pad[3] = {};
    // Relative to where the glyph before left the pen, not to the window.
    std::int16_t Dx = 0;
    std::int16_t Dy = 0;
    std::uint32_t Id = 0;
};
// Paint sends the array as raw bytes, so a compiler's extra padding would shift each element after
// the first.
static_assert(sizeof(GlyphElement) == 12);

// Cells go up once through AddCell, and Paint then names them by id, so a repaint sends only
// rectangles, steps and ids. The object owns the window's picture, the glyph set and the text
// colour's picture on the server, but only borrows the connection, which must outlive it.
class X11GlyphSurface final : public GlyphSurface {
public:
    X11GlyphSurface(xcb_connection_t* c, xcb_render_picture_t window, xcb_render_pictformat_t alpha)
        : c_(c), window_(window), alpha_(alpha) {
        // Ids are made on the client's side and the request is not checked, so nothing here waits
        // for the server.
        glyphs_ = xcb_generate_id(c_);
        xcb_render_create_glyph_set(c_, glyphs_, alpha_);
        // A clock text's worth: 255 characters at most.
        rects_.reserve(256);
        commands_.reserve(256);
    }

    ~X11GlyphSurface() override {
        // The colour's picture exists only once a paint has had glyphs.
        if (fore_ != XCB_NONE)
            xcb_render_free_picture(c_, fore_);
        xcb_render_free_glyph_set(c_, glyphs_);
        xcb_render_free_picture(c_, window_);
        // Nothing may follow on the connection for a while, so the frees are pushed out now and
        // don't sit in xcb's buffer.
        xcb_flush(c_);
    }

    int AddCell(const quint8* cover, QSize size, int stride) override {
        // isEmpty() catches zero and negative sides; the upper bound is that of the 16-bit fields
        // in the glyph's info.
        if (size.isEmpty() || size.width() > 0xffff || size.height() > 0xffff)
            return -1;
        // Rows padded to whole 32-bit words, as the protocol sends them.
        const auto row = static_cast<std::size_t>((size.width() + 3) & ~3);
        // A cell 5 wide and 10 high has rows of 8 bytes and takes 80 bytes.
        const std::size_t bytes = row * static_cast<std::size_t>(size.height());
        constexpr std::size_t header = sizeof(xcb_render_add_glyphs_request_t) +
                                       sizeof(std::uint32_t) + sizeof(xcb_render_glyphinfo_t);
        // The limit is counted in 4-byte units. xcb shuts the whole connection down on a longer
        // request, and the toolkit's windows with it, so an oversized cell is turned away here.
        if (header + bytes > std::size_t(xcb_get_maximum_request_length(c_)) * 4)
            return -1;
        // Starts zeroed, so the bytes that pad a row are defined.
        std::vector<std::uint8_t> padded(bytes);
        // Row by row, because the caller's stride need not equal the padded row; only the cell's
        // own width is read from each.
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(padded.data() + row * static_cast<std::size_t>(y),
                        cover + static_cast<std::ptrdiff_t>(stride) * y,
                        static_cast<std::size_t>(size.width()));
        const std::uint32_t id = next_++;
        // Its top left corner where a composition puts the pen; no advance.
        const xcb_render_glyphinfo_t info{static_cast<std::uint16_t>(size.width()),
                                          static_cast<std::uint16_t>(size.height()),
                                          0,
                                          0,
                                          0,
                                          0};
        // xcb has copied or written the bytes by the time this returns, so the local buffer may
        // go.
        xcb_render_add_glyphs(c_, glyphs_, 1, &id, &info, static_cast<std::uint32_t>(bytes),
                              padded.data());
        return static_cast<int>(id);
    }

    void ForgetCells() override {
        // Dropping the whole set invalidates every id given out. Numbering restarts at 0, so an id
        // kept from before would name a new, different cell: callers must add their cells again
        // before painting.
        xcb_render_free_glyph_set(c_, glyphs_);
        glyphs_ = xcb_generate_id(c_);
        xcb_render_create_glyph_set(c_, glyphs_, alpha_);
        next_ = 0;
    }

    // Everything is checked and converted before the first request goes out, so a false return
    // leaves the window as it was.
    bool Paint(std::span<const QRect> areas, QRgb back, QRgb fore,
               std::span<const Glyph> glyphs) override {
        rects_.clear();
        for (const QRect& area : areas) {
            if (!Fits16(area))
                return false;
            rects_.push_back({static_cast<std::int16_t>(area.x()),
                              static_cast<std::int16_t>(area.y()),
                              static_cast<std::uint16_t>(area.width()),
                              static_cast<std::uint16_t>(area.height())});
        }
        // New elements get their count of one from the member initialisers; reused ones keep it,
        // and the loop overwrites the rest.
        commands_.resize(glyphs.size());
        // The pen starts at the window's origin, and as cells have no advance, it moves by these
        // steps alone. Glyphs at (10, 5) and (18, 5) are sent as steps (10, 5) and (8, 0).
        QPoint pen;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const Glyph& glyph = glyphs[i];
            const QPoint step = glyph.At - pen;
            // It is the step that must fit 16 bits, not the position. A negative cell is what
            // AddCell returns on failure.
            if (glyph.Cell < 0 || !Fits16(QRect(step, QSize(1, 1))))
                return false;
            commands_[i].Dx = static_cast<std::int16_t>(step.x());
            commands_[i].Dy = static_cast<std::int16_t>(step.y());
            commands_[i].Id = static_cast<std::uint32_t>(glyph.Cell);
            pen = glyph.At;
        }
        const auto count = static_cast<std::uint32_t>(rects_.size());
        // The clip holds the glyphs to the areas being repainted, so blended edges outside them
        // are not drawn a second time. It stays on the picture until the next paint replaces it.
        xcb_render_set_picture_clip_rectangles(c_, window_, 0, 0, count, rects_.data());
        // SRC replaces the old pixels, alpha included, where OVER would blend a translucent
        // background with the last frame.
        xcb_render_fill_rectangles(c_, XCB_RENDER_PICT_OP_SRC, window_, Color(back), count,
                                   rects_.data());
        if (!commands_.empty()) {
            // The colour's picture is reused until the colour changes. The XCB_NONE test is needed
            // as well: foreColor_ starts at 0, which a first paint could really ask for.
            if (fore_ == XCB_NONE || foreColor_ != fore) {
                if (fore_ != XCB_NONE)
                    xcb_render_free_picture(c_, fore_);
                fore_ = xcb_generate_id(c_);
                xcb_render_create_solid_fill(c_, fore_, Color(fore));
                foreColor_ = fore;
            }
            // No mask format: each glyph is blended on its own, in order.
            xcb_render_composite_glyphs_32(
                c_, XCB_RENDER_PICT_OP_OVER, fore_, window_, XCB_NONE, glyphs_, 0, 0,
                static_cast<std::uint32_t>(commands_.size() * sizeof(GlyphElement)),
                reinterpret_cast<const std::uint8_t*>(commands_.data()));
        }
        xcb_flush(c_);
        return true;
    }

private:
    xcb_connection_t* c_;
    // Created by MakeGlyphSurface but freed here, in the destructor.
    xcb_render_picture_t window_;
    // Kept because ForgetCells has to create a new set in the same format.
    xcb_render_pictformat_t alpha_;
    xcb_render_glyphset_t glyphs_ = XCB_NONE;
    xcb_render_picture_t fore_ = XCB_NONE;
    QRgb foreColor_ = 0;
    std::uint32_t next_ = 0;
    // Kept from paint to paint, so that a paint allocates nothing.
    std::vector<xcb_rectangle_t> rects_;
    std::vector<GlyphElement> commands_;
};

} // namespace

// None when the X server has no RENDER or refuses the window's picture.
std::unique_ptr<GlyphSurface> X11Desktop::MakeGlyphSurface(QWindow& window) {
    xcb_connection_t* c = Connection();
    // Without a platform window, winId() below would create one as a side effect.
    if (!c || !window.handle())
        return nullptr;
    // xcb caches this answer and owns it, so it is not wrapped in a Reply.
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(c, &xcb_render_id);
    const xcb_render_query_pict_formats_reply_t* formats =
        render && render->present ? Formats(c) : nullptr;
    if (!formats) {
        qCInfo(lcDesktop) << "no RENDER on the X server: the strip sends its pixels";
        return nullptr;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    const xcb_render_pictformat_t visual = attributes ? FormatOf(formats, attributes->visual) : 0;
    const xcb_render_pictformat_t alpha = AlphaFormat(formats);
    if (visual == XCB_NONE || alpha == XCB_NONE)
        return nullptr;
    const xcb_render_picture_t picture = xcb_generate_id(c);
    // The checked form costs a round trip, but a refusal is then known here and the caller gets
    // null; unchecked, it would turn up later as an error among the toolkit's events.
    if (const Reply<xcb_generic_error_t> error(xcb_request_check(
            c, xcb_render_create_picture_checked(c, picture, id, visual, 0, nullptr)));
        error) {
        qCInfo(lcDesktop) << "the X server refused a picture of the strip:" << error->error_code;
        return nullptr;
    }
    qCInfo(lcDesktop) << "the X server keeps the strip's glyphs";
    // The surface takes over the picture. The returns above leave nothing to free, as no picture
    // exists on those paths.
    return std::make_unique<X11GlyphSurface>(c, picture, alpha);
}

} // namespace orv
