/*
 * Turns an image's settings into quads for the draw list. Draw rejects what cannot be seen,
 * settles the area and the material, and then picks one of three ways to cut the area up; all of
 * them end in Paint. The values that every vertex shares are gathered first, and UseShape must
 * come before the card and arc settings, which keep its edge sharpness. The material has to be
 * complete before each Paint, because batches are matched by it.
 */
#include "engine/ui/image.h"

#include "engine/assets/texture.h"
#include "engine/core/log.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_math.h"

namespace Engine {
namespace {

constexpr std::string_view IMAGE_ALPHA = "_ImageAlpha";
constexpr std::string_view GLOSS_INTENSITY = "_GlossIntensity";
// A shape's plain middle is drawn apart from its rim, by a cheaper shader, when it has this many pixels.
constexpr float PLAIN_MIDDLE_PIXELS = 4096;

// Blends colours that are not premultiplied: white at half alpha over opaque black gives an opaque
// mid grey.
Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    // Also keeps two clear colours from dividing zero by zero.
    if (top.a <= 0) return bottom;
    const float share = top.a / alpha;
    return {Lerp(bottom.r, top.r, share), Lerp(bottom.g, top.g, share), Lerp(bottom.b, top.b, share), alpha};
}

// The rectangle of the given proportions that lies inside `area`, or covers it.
Rect Proportioned(Rect area, Vec2 proportions, bool covers) {
    // For an area of 200 by 100 and a square sprite the scales are in the ratio 1 to 2: the
    // smaller gives 100 by 100 inside, the larger 200 by 200 around.
    const Vec2 scales = area.Size() / proportions;
    const Vec2 half = proportions * (covers ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y)) / 2.0f;
    return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

// Edges on whole pixels are crisp, and a thin line does not vanish.
Rect SnappedToPixels(Rect area, const UiPlacement& placement) {
    const Vec2 min = glm::round(placement.ToScreen(area.Min()));
    const Vec2 max = glm::max(glm::round(placement.ToScreen(area.Max())), min + 1.0f);
    // Only scale and shift are undone here, so the placement must be upright, which Draw checks
    // before calling.
    const Vec2 scale(placement.toScreen[0].x, placement.toScreen[1].y);
    const Vec2 origin(placement.toScreen[2]);
    return Rect::FromMinMax((min - origin) / scale, (max - origin) / scale);
}

// The cut is measured on `area`, while the other sides keep the margin of `quad`. An area from 0
// to 100 with a quad from -1 to 101, a quarter filled from the left, gives -1 to 25. The round
// fills leave the quad whole.
Rect LinearFill(Rect area, Rect quad, ImageFill fill, float amount) {
    if (amount >= 1) return quad;
    Vec2 min = quad.Min(), max = quad.Max();
    const Vec2 filled = area.Size() * amount;
    if (fill == ImageFill::FromLeft) max.x = area.Min().x + filled.x;
    if (fill == ImageFill::FromRight) min.x = area.Max().x - filled.x;
    if (fill == ImageFill::FromBottom) max.y = area.Min().y + filled.y;
    if (fill == ImageFill::FromTop) min.y = area.Max().y - filled.y;
    return Rect::FromMinMax(min, max);
}

// `share` is measured from the sprite's bottom left corner; a texture's first row is its top.
Vec2 UvOf(const Sprite& sprite, Vec2 share) {
    const Vec2 uv =
        (sprite.rect.Min() + sprite.rect.Size() * share) / Vec2(sprite.texture->width, sprite.texture->height);
    return {uv.x, 1 - uv.y};
}

// Turns parts of an image's rectangle into quads.
struct ImagePainter {
    const Image& image;
    const UiPlacement& placement;
    DrawList& list;
    Rect area;
    Rect visible{};  // the area with room for its soft edge, less what is not filled
    UiMaterial material{};
    UiVertex shared{};
    float pixelsPerUnit = placement.PixelsPerUnit();

    // The sprite is laid over `spriteArea`, which may reach beyond `part`.
    void Paint(Rect part, Rect spriteArea) const {
        part = Intersection(part, visible);
        // Covers parts that have no size, such as slices without a rim, and parts wholly in the
        // unfilled share.
        if (IsEmpty(part)) return;
        const Rect bounds = Intersection(placement.ScreenBounds(part), placement.clip);
        if (IsEmpty(bounds)) return;
        // Must come before Begin, as it may drop all batches so far, this one included. The bounds
        // of a turned quad are larger than the quad, so they would claim too much.
        if (material.isOpaque && placement.IsUpright()) list.NoteOpaque(bounds);

        const Color top = Over(image.overlay, image.color);
        const Color bottom = top * image.bottomTint;
        UiQuad quad;
        const auto corners = CornersOf(part);
        for (size_t i = 0; i < quad.size(); ++i) {
            // Measured on the whole area and not on the part, so gradient and glow run on without
            // a seam where the image is cut up.
            const Vec2 share = (corners[i] - area.Min()) / area.Size();
            const Vec2 spriteShare = (corners[i] - spriteArea.Min()) / spriteArea.Size();
            UiVertex& vertex = quad[i] = shared;
            vertex.position = placement.toScreen * Vec3(corners[i], 1);
            vertex.local = (corners[i] - area.Center()) * pixelsPerUnit;
            vertex.color = Pack(Lerp(bottom, top, Clamp01(share.y)), placement.alpha);
            if (image.sprite) vertex.uv = UvOf(*image.sprite, spriteShare);
            // Glow and second picture use the same field. They never meet, since Draw sets the
            // second picture only for a card, and a card has no glow.
            if (material.features & UiFeature::GLOW) vertex.secondUv = (share - image.glow.center) / image.glow.radius;
            if (material.secondPicture) vertex.secondUv = UvOf(*image.secondSprite, spriteShare);
        }
        list.Begin(material, bounds);
        list.Add(quad);
    }

    void PaintSliced() const {
        const Insets& rim = image.slices;
        const Vec2 texels = image.sprite->rect.Size();
        // Shrinks rims that do not fit: 30 and 30 units in a width of 40 become 20 and 20, with no
        // middle left. The lower limit of 1 avoids dividing by zero when one axis has no rims.
        const Vec2 squeeze = glm::min(area.Size() / glm::max(rim.Total(), 1.0f), 1.0f);
        const Vec2 low(rim.left, rim.bottom), high(rim.right, rim.top);
        const Vec2 lines[] = {area.Min(), area.Min() + low * squeeze, area.Max() - high * squeeze, area.Max()};
        const Vec2 shares[] = {Vec2(0), low / texels, 1.0f - high / texels, Vec2(1)};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const Rect part =
                    Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
                const Vec2 from(shares[column].x, shares[row].y), to(shares[column + 1].x, shares[row + 1].y);
                // Paint wants the rectangle of the whole sprite, so it is worked back from the
                // part. A part 60 wide that shows shares 0.2 to 0.5 belongs to a sprite 200 wide
                // that starts 40 before it.
                const Vec2 whole = part.Size() / glm::max(to - from, 1e-6f);
                const Vec2 corner = part.Min() - whole * from;
                Paint(part, Rect::FromMinMax(corner, corner + whole));
            }
        }
    }

    void PaintShape(Rect spriteArea, bool isFillOpaque) {
        // How far border and soft edge reach inwards, with a pixel to spare.
        const float side = (shared.shape.w + 1) / pixelsPerUnit + image.softness / 2;
        // The radius is taken off in height only, which leaves the rounded corners to the bottom
        // and top strips and keeps the side strips thin.
        const Rect middle = Grown(area, -Vec2(side, side + shared.shape.z / pixelsPerUnit));
        const Vec2 pixels = middle.Size() * pixelsPerUnit;
        if (IsEmpty(middle) || pixels.x * pixels.y < PLAIN_MIDDLE_PIXELS || !placement.IsUpright()) {
            return Paint(visible, spriteArea);
        }
        const Vec2 min = visible.Min(), max = visible.Max(), innerMin = middle.Min(), innerMax = middle.Max();
        // The four strips and the middle meet without overlapping, so a translucent image is not
        // blended twice anywhere.
        Paint(Rect::FromMinMax(min, {max.x, innerMin.y}), spriteArea);
        Paint(Rect::FromMinMax({min.x, innerMax.y}, max), spriteArea);
        Paint(Rect::FromMinMax({min.x, innerMin.y}, {innerMin.x, innerMax.y}), spriteArea);
        Paint(Rect::FromMinMax({innerMax.x, innerMin.y}, {max.x, innerMax.y}), spriteArea);
        // An image with only a border has nothing to show in the middle.
        if (image.color.a <= 0 && image.overlay.a <= 0 && image.glow.color.a <= 0) return;
        // Changes the painter's own material, so the rim has to be painted by now.
        material.features &= ~UiFeature::SHAPE;
        material.isOpaque = isFillOpaque;
        Paint(middle, spriteArea);
    }

    void UseShape() {
        const Vec2 half = area.Size() / 2.0f * pixelsPerUnit;
        // At most half the shorter side: a radius of 50 on 80 by 40 pixels becomes 20, a pill.
        const float radius = std::min({image.cornerRadius * pixelsPerUnit, half.x, half.y});
        // Whole pixels, and at least one, so a border of 0.3 pixels still shows.
        const float border = image.borderWidth > 0 ? std::max(1.0f, std::round(image.borderWidth * pixelsPerUnit)) : 0;
        shared.shape = Vec4(half, radius, border);
        // One over the width of the fade in pixels; a hard edge still fades over one pixel.
        shared.effect.x = 1 / std::max(1.0f, image.softness * pixelsPerUnit);
        shared.borderColor = Pack(image.borderColor, placement.alpha);
    }

    void UseArc() {
        // Half of the sweep, as a full turn is twice PI. A quarter filled clockwise from 0 has a
        // half of 45 degrees and its middle at 45 degrees, between up and right.
        const float half = PI * image.fillAmount;
        const float middle = image.fillStart * DEG_TO_RAD + (image.fill == ImageFill::Clockwise ? half : -half);
        shared.effect = Vec4(shared.effect.x, std::sin(middle), std::cos(middle), std::cos(half));
        material.features |= UiFeature::ARC;
    }
};

}

void Image::SetFloat(std::string_view property, float value) {
    if (property != IMAGE_ALPHA && property != GLOSS_INTENSITY) {
        return Log::Error("[UI] An image has no property {}", property);
    }
    // The first property set creates the card, and from then on Draw takes the card branch
    // whenever there is a sprite.
    if (!_card) _card = Card{};
    (property == IMAGE_ALPHA ? _card->imageAlpha : _card->gloss) = value;
}

float Image::GetFloat(std::string_view property) const {
    const Card card = _card.value_or(Card{});
    if (property == IMAGE_ALPHA) return card.imageAlpha;
    return property == GLOSS_INTENSITY ? card.gloss : 0;
}

void Image::Draw(DrawList& list, const UiPlacement& placement) {
    const bool isClear = color.a <= 0 && overlay.a <= 0 && glow.color.a <= 0 && borderWidth * borderColor.a <= 0;
    const bool isUnfilled = fill != ImageFill::None && fillAmount <= 0;
    if (isClear || isUnfilled || (needsSprite && !sprite) || IsEmpty(placement.local)) return;

    ImagePainter painter{*this, placement, list, placement.local};
    // Written this way round so that NaN is turned away too.
    if (!(painter.pixelsPerUnit > 0)) return;
    Rect spriteArea = painter.area;
    if (sprite && aspect != ImageAspect::Stretch) {
        spriteArea = Proportioned(painter.area, sprite->rect.Size(), aspect == ImageAspect::Crop);
        // A fitted sprite shrinks the area to itself. A cropped one leaves the area as it was and
        // reaches beyond it.
        painter.area = Intersection(painter.area, spriteArea);
    }
    if (!sprite && placement.IsUpright()) painter.area = SnappedToPixels(painter.area, placement);

    UiMaterial& material = painter.material;
    material.clip = placement.clip;
    painter.UseShape();
    if (sprite) {
        material.features = UiFeature::PICTURE;
        material.picture = sprite->texture;
    }
    if (sprite && _card) {
        const float imageAlpha = Clamp01(_card->imageAlpha);
        // Replaces the picture feature instead of adding to it.
        material.features = UiFeature::CARD;
        material.secondPicture = secondSprite ? secondSprite->texture : nullptr;
        painter.shared.effect = Vec4(painter.shared.effect.x, imageAlpha, _card->gloss, secondSprite ? 1 : 0);
    } else {
        if (glow.color.a > 0) material.features |= UiFeature::GLOW;
        // Holds the finished colour at full glow: the glow over the fill, and the overlay over
        // both.
        painter.shared.glowColor = Pack(Over(overlay, Over(glow.color, color)), placement.alpha);
        if ((fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) && fillAmount < 1) painter.UseArc();
    }

    // Worked out before the shape feature is added, because the middle of a shape can be opaque
    // though its rim is not. A picture, card or arc rules it out, as does a tint that thins the
    // bottom.
    const bool isFillOpaque =
        (material.features & ~UiFeature::GLOW) == 0 && color.a * bottomTint.a * placement.alpha >= 1;
    // A turned rectangle takes the shape shader for its smooth edges.
    const bool isShaped = cornerRadius > 0 || borderWidth > 0 || softness > 0 || (!sprite && !placement.IsUpright());
    // Room outside the area for the outer half of the fade, plus a pixel.
    const float margin = isShaped ? 1 / painter.pixelsPerUnit + softness / 2 : 0;
    painter.visible = LinearFill(painter.area, Grown(painter.area, Vec2(margin)), fill, fillAmount);
    if (isShaped) material.features |= UiFeature::SHAPE;
    material.isOpaque = isFillOpaque && !isShaped;

    // Slices come first, so a sliced sprite with rounded corners keeps the shape feature on all
    // its parts.
    if (sprite && slices != Insets()) return painter.PaintSliced();
    if (isShaped) return painter.PaintShape(spriteArea, isFillOpaque);
    painter.Paint(painter.visible, spriteArea);
}

}
