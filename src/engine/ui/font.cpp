/*
 * Reads one font file with two libraries: HarfBuzz turns text into positioned glyphs, and FreeType
 * supplies their contours. Both answer in font units, which one shared factor turns into ems.
 * Contours arrive through callbacks that move a pen, and the pen collects straight edges. All
 * shaping by a font goes through a single buffer, so two calls to Shape on it must not overlap.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <glm/common.hpp>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int EDGES_PER_CURVE = 8;

struct OutlinePen {
    float emsPerUnit;
    glm::vec2 position{0};
    std::vector<OutlineEdge> edges{};

    glm::vec2 ToEms(const FT_Vector* point) const { return glm::vec2(point->x, point->y) * emsPerUnit; }

    void LineTo(glm::vec2 to) {
        // FreeType closes each contour with a line to its start, which has no length if the pen is
        // already there.
        if (to != position) edges.push_back({position, to});
        position = to;
    }

    // Finds each point by repeated interpolation between the four control points. A quadratic
    // curve comes through here too, once raised to a cubic.
    void CurveTo(glm::vec2 firstControl, glm::vec2 secondControl, glm::vec2 to) {
        const glm::vec2 from = position;
        for (int step = 1; step < EDGES_PER_CURVE; ++step) {
            const float t = static_cast<float>(step) / EDGES_PER_CURVE;
            const glm::vec2 middle = glm::mix(firstControl, secondControl, t);
            LineTo(glm::mix(glm::mix(glm::mix(from, firstControl, t), middle, t),
                            glm::mix(middle, glm::mix(secondControl, to, t), t), t));
        }
        // The end is passed as given rather than computed, so rounding cannot leave a gap between
        // this curve and the next.
        LineTo(to);
    }
};

int OnMove(const FT_Vector* to, void* user) {
    auto& pen = *static_cast<OutlinePen*>(user);
    // A move begins a new contour, so it leaves no edge behind.
    pen.position = pen.ToEms(to);
    return 0;
}

int OnLine(const FT_Vector* to, void* user) {
    auto& pen = *static_cast<OutlinePen*>(user);
    pen.LineTo(pen.ToEms(to));
    return 0;
}

int OnQuadratic(const FT_Vector* control, const FT_Vector* to, void* user) {
    constexpr float TO_CUBIC = 2.0f / 3;
    auto& pen = *static_cast<OutlinePen*>(user);
    // Each cubic control lies two thirds of the way from an end to the quadratic one: ends 0 and 6
    // with control 3 give 2 and 4.
    pen.CurveTo(glm::mix(pen.position, pen.ToEms(control), TO_CUBIC),
                glm::mix(pen.ToEms(to), pen.ToEms(control), TO_CUBIC), pen.ToEms(to));
    return 0;
}

int OnCubic(const FT_Vector* firstControl, const FT_Vector* secondControl, const FT_Vector* to, void* user) {
    auto& pen = *static_cast<OutlinePen*>(user);
    pen.CurveTo(pen.ToEms(firstControl), pen.ToEms(secondControl), pen.ToEms(to));
    return 0;
}

}

struct Font::Libraries {
    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    float emsPerUnit = 0;

    ~Libraries() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // This frees the face as well, so the face has no call of its own.
        FT_Done_FreeType(freeType);
    }
};

Font::Font(const std::filesystem::path& file) : _libraries(std::make_unique<Libraries>()) {
    auto& libraries = *_libraries;
    if (FT_Init_FreeType(&libraries.freeType) != 0 ||
        FT_New_Face(libraries.freeType, file.string().c_str(), 0, &libraries.face) != 0) {
        // The destructor of Font does not run after this, but that of the member does, and it
        // releases what was opened so far.
        throw std::runtime_error("Cannot read the font " + file.string());
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.string().c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    libraries.shaper = hb_font_create(face);
    // A new HarfBuzz font is scaled to its units per em. With 1000 of them, an advance of 600
    // becomes 0.6 em.
    libraries.emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face));
    // The font holds its own reference to the face, and the face to the blob, so only ours are
    // dropped.
    hb_face_destroy(face);
    hb_blob_destroy(blob);

    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position_with_fallback(libraries.shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    _capHeight = static_cast<float>(capHeight) * libraries.emsPerUnit;

    std::vector<ShapedGlyph> ellipsis;
    Shape("…", false, ellipsis);
    // There is a glyph even if the font lacks this character: HarfBuzz then gives glyph 0.
    _ellipsis = ellipsis.front();
}

Font::~Font() = default;

void Font::Shape(std::string_view text, bool evenDigits, std::vector<ShapedGlyph>& glyphs) {
    // Contextual alternates would rewrite what a player typed, turning "2x3" or "->" into symbols.
    const hb_feature_t features[] = {
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('t', 'n', 'u', 'm'), evenDigits ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    hb_buffer_t* buffer = _libraries->buffer;
    // This forgets the direction and script too, so they are set again for each text.
    hb_buffer_clear_contents(buffer);
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf8(buffer, text.data(), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is still unset, so the direction above stands for any script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_libraries->shaper, buffer, features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float scale = _libraries->emsPerUnit;
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * scale,
                          glm::vec2(positions[i].x_offset, positions[i].y_offset) * scale});
    }
}

std::vector<OutlineEdge> Font::Outline(uint32_t glyph) {
    // Unscaled loading keeps the points in font units, as ToEms expects. A glyph that fails to
    // load has no edges and so becomes a blank in the atlas.
    if (FT_Load_Glyph(_libraries->face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    const FT_Outline_Funcs callbacks{OnMove, OnLine, OnQuadratic, OnCubic, 0, 0};
    OutlinePen pen{_libraries->emsPerUnit};
    FT_Outline_Decompose(&_libraries->face->glyph->outline, &callbacks, &pen);
    return std::move(pen.edges);
}

}
