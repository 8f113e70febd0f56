/*
 * Paints the backgrounds of movie frames and the text over them. PaintMoviePicture chooses a
 * painter by name, and all painting ends in MoviePicture::Blend, which clips to the picture and
 * mixes the colours. Nothing is remembered between frames: movement comes from the time t and
 * texture from a fixed hash, so the same arguments paint the same frame. The map needs a MovieLand
 * made beforehand by MakeMovieLand, which shrinks the painted land and its city positions by one
 * scale.
 */
#include "tools/movie_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/host.h"
#include "tools/map_painter.h"
#include "tools/map_palette.h"

namespace {

// Red, green and blue from 0 to 255, held as doubles so that painters can shade them before Blend
// rounds.
constexpr double Ink[3] = {28, 28, 34};
constexpr double Paper[3] = {236, 226, 200};

// A fixed value in [0, 1) for each grid point.
double Hash(int x, int y) {
    // Unsigned arithmetic wraps by definition, so negative grid points and large products are well
    // defined.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Sixteen bits divided by 65536 give at most 65535/65536, which keeps the result below 1.
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFFu) / 65536.0;
}

// Smooth noise: the grid values blended between their points.
double Noise(double x, double y) {
    // floor, unlike a plain cast, rounds negative coordinates down too, so the fractions stay in
    // 0..1 across zero.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    double fx = x - ix, fy = y - iy;
    // Eases the fraction so that the slope is zero at the grid points and no creases show there:
    // 0.25 becomes 0.15625, while 0.5 stays 0.5.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * fx;
    double bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
}

void PaintPaper(MoviePicture& p) {
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // The grain lies between 0.95 and 1 at the top and sinks by nearly 0.04 towards the
            // bottom; each noise cell spans three pixels.
            double grain = 0.95 + 0.05 * Noise(x / 3.0, y / 3.0) - 0.04 * y / p.height;
            p.Blend(x, y, Paper[0] * grain, Paper[1] * grain, Paper[2] * grain, 1);
        }
    }
}

void Disc(MoviePicture& p, double cx, double cy, double radius, double r, double g, double b, double alpha) {
    for (int y = static_cast<int>(cy - radius - 1); y <= cy + radius + 1; ++y) {
        for (int x = static_cast<int>(cx - radius - 1); x <= cx + radius + 1; ++x) {
            double d = std::hypot(x - cx, y - cy);
            // Softens the rim over one pixel: with radius 2.6, a pixel at distance 2 is fully
            // covered and one at distance 3 only to a tenth.
            double edge = std::clamp(radius + 0.5 - d, 0.0, 1.0);
            if (edge > 0) p.Blend(x, y, r, g, b, alpha * edge);
        }
    }
}

// Ridges of ink, the far ones pale and slow, the near ones dark and quick,
// each fading into mist below its crest.
void PaintMountains(MoviePicture& p, double t, double) {
    // The opaque paper wipes the previous contents. The disc follows and then the ridges from far
    // to near, so each covers what lies behind it.
    PaintPaper(p);
    Disc(p, p.width * 0.74, p.height * 0.24, 17, 196, 64, 48, 0.7);
    for (int layer = 0; layer < 4; ++layer) {
        double base = p.height * (0.38 + 0.14 * layer);
        double amplitude = 22 + 9 * layer;
        // Nearer ridges move faster, from 2 to 14 pixels per unit of t, which gives depth. The
        // offset of 57 per layer keeps the ridges from lining up.
        double shift = t * (2 + 4 * layer) + 57 * layer;
        double darkness = 0.22 + 0.19 * layer;
        double mist = 16 + 7 * layer;
        for (int x = 0; x < p.width; ++x) {
            double u = x + shift;
            // Subtracted because y grows downwards. The weights add up to 1.1, so a crest rises at
            // most 1.1 amplitudes above its base and sinks at most 0.85 below it.
            double crest = base - amplitude * (0.55 * std::sin(u * (0.021 + 0.004 * layer) + layer) +
                                               0.3 * std::sin(u * 0.053 + 2.1 * layer) + 0.25 * Noise(u / 14.0, layer * 7.0));
            for (int y = std::max(0, static_cast<int>(crest)); y < p.height; ++y) {
                double below = y - crest;
                // The ink is strongest at the crest and fades towards 0.45 of the layer's
                // darkness. The noise uses u, not x, so the texture travels with its ridge.
                double wash = darkness * (0.45 + 0.55 * std::exp(-below / mist)) * (0.85 + 0.3 * Noise(u / 6.0, y / 6.0));
                p.Blend(x, y, Ink[0], Ink[1], Ink[2], std::min(wash, 0.95));
            }
        }
    }
}

// The land as the strategic map paints it, its cities coming up one by one.
void PaintMap(MoviePicture& p, double, double progress, const MovieLand& land) {
    // Colours the margins left where the land and the picture differ in shape.
    p.Fill(192, 204, 202);
    const int top = (p.height - land.height) / 2, left = (p.width - land.width) / 2;
    for (int y = 0; y < land.height; ++y)
        for (int x = 0; x < land.width; ++x) {
            const uint32_t c = land.ground[static_cast<size_t>(y) * land.width + x];
            p.Blend(left + x, top + y, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 1);
        }
    // The factor 1.3 brings up the last city at a progress of about 0.77, leaving time to see them
    // all. With 40 cities, half way shows 26. The loop's second bound stops the count from running
    // past the list.
    const int shown = static_cast<int>(progress * 1.3 * static_cast<double>(land.cities.size()));
    for (int city = 0; city < shown && city < static_cast<int>(land.cities.size()); ++city) {
        const auto [x, y] = land.cities[static_cast<size_t>(city)];
        // The larger dark disc goes first, so about one pixel of it remains as a rim around the
        // red one.
        Disc(p, left + x, top + y, 2.6, Ink[0], Ink[1], Ink[2], 0.9);
        Disc(p, left + x, top + y, 1.6, 186, 40, 30, 1);
    }
}

// A city wall at dusk with its gate tower and banners in the wind; in the
// united form every banner is the same red.
void PaintWall(MoviePicture& p, double t, bool united) {
    // The scene hangs from this line and is painted from back to front: sky, hills, wall,
    // battlements, tower, gate, banners. Changing the order would let the back cover the front.
    int wallTop = p.height * 54 / 100;
    for (int y = 0; y < p.height; ++y) {
        double s = static_cast<double>(y) / wallTop;
        for (int x = 0; x < p.width; ++x) p.Blend(x, y, 70 + 160 * s, 88 + 72 * s, 140 - 40 * s, 1);
    }
    for (int x = 0; x < p.width; ++x) {
        // The hills rise between 10 and 40 rows above the wall top. The second noise coordinate is
        // fixed, so the outline varies with x alone.
        double crest = wallTop - 18 - 14 * Noise(x / 22.0, 3) - 8 * std::sin(x * 0.02);
        for (int y = static_cast<int>(crest); y < wallTop; ++y) p.Blend(x, y, 60, 52, 70, 0.6);
    }
    for (int y = wallTop; y < p.height; ++y) {
        int course = (y - wallTop) / 10;
        for (int x = 0; x < p.width; ++x) {
            double shade = 0.85 + 0.25 * Noise(x / 5.0, y / 5.0);
            p.Blend(x, y, 122 * shade, 116 * shade, 104 * shade, 1);
            // Stones are 20 wide and 10 high, and each course moves its upright joints by half a
            // stone: x = 0, 20, 40 in course 0 and 10, 30, 50 in course 1.
            bool joint = (y - wallTop) % 10 == 0 || (x + course * 10) % 20 == 0;
            if (joint) p.Blend(x, y, Ink[0], Ink[1], Ink[2], 0.45);
        }
    }
    for (int x = 0; x < p.width; ++x) {
        if (x % 20 >= 12) continue;
        for (int y = wallTop - 10; y < wallTop; ++y) p.Blend(x, y, 110, 104, 94, 1);
    }
    int centre = p.width / 2;
    for (int y = wallTop - 46; y < wallTop - 10; ++y) {
        for (int x = centre - 50; x < centre + 50; ++x) p.Blend(x, y, 150, 40, 32, 1);
    }
    for (int y = wallTop - 62; y < wallTop - 44; ++y) {
        // The roof widens by two pixels a row on each side, from a half width of 44 to 78. Its
        // last two rows overlap the tower body, so no gap shows.
        int half = 44 + (y - (wallTop - 62)) * 2;
        for (int x = centre - half; x < centre + half; ++x) p.Blend(x, y, 36, 32, 30, 1);
    }
    for (int y = p.height - 64; y < p.height; ++y) {
        for (int x = centre - 26; x < centre + 26; ++x) {
            // Half an ellipse forms the arch: the opening starts 64 rows above the bottom edge in
            // the middle and 38 rows above it at the sides. The max keeps the square root from a
            // negative value.
            double dx = (x - centre) / 26.0, top = p.height - 64 + 26 * (1 - std::sqrt(std::max(0.0, 1 - dx * dx)));
            if (y >= top) p.Blend(x, y, 26, 20, 18, 1);
        }
    }
    static constexpr double Colours[5][3] = {{196, 40, 32}, {40, 70, 170}, {212, 176, 40}, {40, 130, 70}, {120, 50, 140}};
    // Pole positions for a picture 320 wide, scaled below to the real width. The last one, in the
    // middle, stands on the tower roof and so has its own top and bottom.
    static constexpr int Poles[5] = {34, 96, 224, 286, 160};
    for (int banner = 0; banner < 5; ++banner) {
        int pole = Poles[banner] * p.width / 320;
        int top = banner == 4 ? wallTop - 108 : wallTop - 52;
        int bottom = banner == 4 ? wallTop - 62 : wallTop - 10;
        for (int y = top; y < bottom; ++y) p.Blend(pole, y, 40, 30, 24, 1);
        const double* c = Colours[united ? 0 : banner];
        for (int u = 1; u < 34; ++u) {
            // The swing grows with the distance u from the pole, so the cloth stays fixed there
            // and flaps at its free end. Subtracting the banner's number keeps the banners out of
            // step.
            double lift = 3.5 * std::sin(u * 0.33 - t * 5 - banner) * u / 34.0;
            for (int v = 0; v < 20; ++v) {
                // Uses the same wave 1.2 radians ahead, so light and shadow run along with the
                // folds, between 0.6 and 1 of the colour.
                double shade = 0.8 + 0.2 * std::sin(u * 0.33 - t * 5 - banner + 1.2);
                p.Blend(pole + u, static_cast<int>(top + 2 + v + lift), c[0] * shade, c[1] * shade, c[2] * shade, 1);
            }
        }
    }
}

// Dark ink with drifting mist, for a title in large letters.
void PaintTitleGround(MoviePicture& p, double t, double) {
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // Two noise fields of different size drift in different directions, one sideways and
            // one upwards, so the mist does not look like one sliding sheet.
            double mist = 0.5 * Noise((x + t * 12) / 40.0, y / 30.0) + 0.5 * Noise(x / 17.0, (y + t * 5) / 13.0);
            p.Blend(x, y, 18 + 40 * mist, 16 + 36 * mist, 22 + 40 * mist, 1);
        }
    }
    for (int y = p.height - 52; y < p.height - 24; ++y) {
        for (int x = p.width - 52; x < p.width - 24; ++x) p.Blend(x, y, 172, 30, 28, 0.9);
    }
}

}  // namespace

void MoviePicture::Blend(int x, int y, double r, double g, double b, double alpha) {
    // The painters rely on this test to draw over the edges; it must come before At is called for
    // the pixel.
    if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0) return;
    alpha = std::min(alpha, 1.0);
    uint32_t& pixel = At(x, y);
    // Values are clamped, so painters may overshoot 255, and each result fits its byte when
    // packed. Old 200, new 100 and alpha 0.25 give 175.
    auto mix = [alpha](uint32_t old, double value) {
        double v = old * (1 - alpha) + std::clamp(value, 0.0, 255.0) * alpha;
        return static_cast<uint32_t>(std::lround(v));
    };
    uint32_t red = mix((pixel >> 16) & 0xFF, r), green = mix((pixel >> 8) & 0xFF, g), blue = mix(pixel & 0xFF, b);
    pixel = (red << 16) | (green << 8) | blue;
}

void MoviePicture::Fill(double r, double g, double b, double alpha) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) Blend(x, y, r, g, b, alpha);
    }
}

// Keep these names in step with PaintMoviePicture, which paints the title ground for a name it
// does not know.
bool IsMoviePictureName(const std::string& name) {
    return name == "mountains" || name == "map" || name == "wall" || name == "wall-united" || name == "title";
}

MovieLand MakeMovieLand(const World& world, const Geography& geography, int width, int height) {
    // This is the two-argument overload that returns the painted map, not the frame painter above.
    const PaintedMap& map = PaintMap(world, geography);
    // One scale for both sides, so the land keeps its shape.
    const double scale = std::min(static_cast<double>(width) / kMapPictureWidth,
                                  static_cast<double>(height) / kMapPictureHeight);
    MovieLand land;
    // The smaller of the two scales makes the land fit both ways; PaintMap centres it and fills
    // what is left over.
    land.width = static_cast<int>(kMapPictureWidth * scale);
    land.height = static_cast<int>(kMapPictureHeight * scale);
    land.ground.resize(static_cast<size_t>(land.width) * land.height);
    // Each picture pixel the mean of the map pixels it covers.
    for (int y = 0; y < land.height; ++y)
        for (int x = 0; x < land.width; ++x) {
            // At scale 0.5, picture pixel 3 covers map pixels 6 and 7. The max gives at least one
            // map pixel even when the map is enlarged.
            const int x0 = static_cast<int>(x / scale), x1 = std::max(x0 + 1, static_cast<int>((x + 1) / scale));
            const int y0 = static_cast<int>(y / scale), y1 = std::max(y0 + 1, static_cast<int>((y + 1) / scale));
            int r = 0, g = 0, b = 0, n = 0;
            for (int my = y0; my < y1 && my < kMapPictureHeight; ++my)
                for (int mx = x0; mx < x1 && mx < kMapPictureWidth; ++mx) {
                    // Ground entries become colours before they are summed, since the mean is
                    // taken for each colour channel.
                    const Rgb8 c = SeasonRgb(0, map.ground[static_cast<size_t>(my) * kMapPictureWidth + mx]);
                    r += c.r, g += c.g, b += c.b, ++n;
                }
            // Avoids a division by zero when the bounds leave no map pixel to count.
            n = std::max(n, 1);
            land.ground[static_cast<size_t>(y) * land.width + x] =
                static_cast<uint32_t>((r / n) << 16 | (g / n) << 8 | (b / n));
        }
    // Positions count from the land's own corner; PaintMap adds the margins.
    for (const WorldCity& c : world.cities) land.cities.emplace_back(c.mapX * scale, c.mapY * scale);
    return land;
}

void PaintMoviePicture(const std::string& name, MoviePicture& picture, double t, double progress,
                       const MovieLand* land) {
    // A map without land gets just the plain ground colour, so land may be null.
    if (name == "mountains") PaintMountains(picture, t, progress);
    else if (name == "map" && land) PaintMap(picture, t, progress, *land);
    else if (name == "map") picture.Fill(192, 204, 202);
    else if (name == "wall") PaintWall(picture, t, false);
    else if (name == "wall-united") PaintWall(picture, t, true);
    else PaintTitleGround(picture, t, progress);
}

// With a null picture nothing is drawn and only the width is returned, so a caller can measure a
// text before placing it. Drawing advances by the same steps: two full-width characters at scale 3
// give 96.
int PaintMovieText(MoviePicture* picture, const std::string& sjis, int x, int y, int scale, double r, double g,
                   double b, double alpha) {
    int left = x;
    for (size_t i = 0; i < sjis.size();) {
        uint8_t lead = static_cast<uint8_t>(sjis[i]);
        // Shift-JIS lead bytes are 0x81..0x9F and from 0xE0 up. A lead byte at the very end counts
        // as a single byte, so nothing is read past the string.
        int count = ((lead >= 0x81 && lead <= 0x9F) || lead >= 0xE0) && i + 1 < sjis.size() ? 2 : 1;
        int width = count == 2 ? 16 : 8;
        if (picture) {
            uint8_t bitmap[64] = {};
            host::RenderCharacter(reinterpret_cast<const uint8_t*>(sjis.data() + i), count, bitmap);
            for (int row = 0; row < 16; ++row) {
                for (int column = 0; column < width; ++column) {
                    // Each row takes four bytes with the leftmost pixel in the highest bit. A set
                    // bit becomes a block of scale by scale pixels.
                    if (!(bitmap[row * 4 + column / 8] & (0x80 >> (column % 8)))) continue;
                    for (int dy = 0; dy < scale; ++dy) {
                        for (int dx = 0; dx < scale; ++dx)
                            picture->Blend(x + column * scale + dx, y + row * scale + dy, r, g, b, alpha);
                    }
                }
            }
        }
        x += width * scale;
        i += static_cast<size_t>(count);
    }
    return x - left;
}
