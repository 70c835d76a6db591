/*
 * Draws the show behind a won card: rays that turn steadily and a burst of paper. Burst gives the
 * pieces their starting speed, spin, colour and lifetime, and Refresh then moves and fades them
 * frame by frame until their time is up. Pieces are created on demand and kept, so a later burst
 * reuses them.
 */
#include "game/menu/prize/celebration.h"

#include "engine/scene/world.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float GRAVITY = 900;  // units a second squared
// Fall speed settles near GRAVITY / DRAG, here 900 / 2.4 = 375 units a second.
constexpr float DRAG = 2.4f;    // a second; with the gravity it sets how fast the paper sinks
constexpr float FADE_SECONDS = 0.6f;

}

void Spinner::Refresh(const UiPlacement&, float seconds) {
    _angle = Repeat(_angle + degreesPerSecond * seconds, 360);
    GetObject().SetLocalRotation(Euler(0, 0, _angle));
}

ImageWidget BuildRays(Widget parent, float size) {
    const auto rays = UiKit::Picture(parent, "ui/rays").Named("Rays").Size(size);
    rays.Add<Spinner>();
    return rays;
}

Confetti& Confetti::Build(Widget parent) {
    return parent.Child("Confetti").Size(0).Add<Confetti>();
}

void Confetti::Burst(Color color, int pieces) {
    pieces = std::min(pieces, MAX_PIECES);
    // Adds just the missing pieces: after a burst of 30, one of 66 creates 36 more.
    GetScene().Build([&] {
        while (std::ssize(_pieces) < pieces) _pieces.push_back({UiKit::Box(GetRect(), Theme::CLEAR).Size(22, 13)});
    });

    // Its own dice, so that a show never changes what the game rolls next.
    Random random(static_cast<std::uint64_t>(GetClock().UnscaledNow() * 1000));
    const Color colors[] = {color, Theme::GOLD, color, Theme::WHITE};
    for (int index = 0; index < pieces; ++index) {
        Piece& piece = _pieces[static_cast<size_t>(index)];
        const float direction = random.Range(0.0f, 2 * PI);
        // The upward shift puts the vertical factor between -0.35 and 1.05, so more paper flies up
        // than down.
        piece.velocity = Vec2(std::cos(direction), std::sin(direction) * 0.7f + 0.35f) * random.Range(800.0f, 2400.0f);
        piece.spin = random.Range(240.0f, 720.0f) * (index % 2 ? 1.0f : -1.0f);
        piece.secondsLeft = random.Range(1.6f, 2.8f);
        piece.image->color = colors[static_cast<size_t>(index) % std::size(colors)];
        piece.image->GetRect().anchoredPosition = Vec2(0);
    }
}

void Confetti::Refresh(const UiPlacement&, float seconds) {
    for (Piece& piece : _pieces) {
        piece.secondsLeft = std::max(0.0f, piece.secondsLeft - seconds);
        // Set before the expiry check, so that a finished piece ends fully transparent. With 0.3
        // seconds left the alpha is 0.5.
        piece.image->color.a = Clamp01(piece.secondsLeft / FADE_SECONDS);
        if (piece.secondsLeft <= 0) continue;
        piece.velocity = (piece.velocity - Vec2(0, GRAVITY * seconds)) * std::exp(-DRAG * seconds);
        piece.image->GetRect().anchoredPosition += piece.velocity * seconds;
        // Taken from the time left, so the turning runs down to zero as the piece expires.
        const float angle = piece.spin * piece.secondsLeft;
        piece.image->GetObject().SetLocalRotation(Euler(angle * 1.3f, 0, angle));
    }
}

void Confetti::OnDisable() {
    // The next Refresh then makes the pieces transparent instead of resuming an old burst.
    for (Piece& piece : _pieces) piece.secondsLeft = 0;
}

}
