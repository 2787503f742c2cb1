// Checks a screenshot for tests: that it is not blank, and that given colours
// cover at least given shares of it.
//
//   shot_check FILE [--expect RRGGBB:PERCENT[:TOLERANCE]]... [--absent RRGGBB[:TOLERANCE]]...
//   [--print] [--crop X,Y,W,H]
//
// --crop checks only that rectangle (in pixels from the top left), so shares are
// of the rectangle; a rectangle may well be one colour, so it is not checked for
// blankness.
//
// A pixel matches a colour when every channel is within TOLERANCE (default 40) of
// it. An absent colour may cover at most 0.01% of the picture. --print lists the
// most common colours, to help write the expectations.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {
struct Expect {
    int r, g, b;
    double percent;
    int tolerance;
    bool absent;
    std::string text;
};

constexpr double kAbsentShare = 0.01;  // percent of the picture

bool ParseExpect(const std::string& s, bool absent, Expect& e) {
    unsigned rgb = 0;
    double pct = kAbsentShare;
    int tol = 40;
    int n = absent ? std::sscanf(s.c_str(), "%6x:%d", &rgb, &tol)
                   : std::sscanf(s.c_str(), "%6x:%lf:%d", &rgb, &pct, &tol);
    if (n < (absent ? 1 : 2) || s.size() < 6 || pct < 0 || pct > 100 || tol < 0) return false;
    e = {static_cast<int>(rgb >> 16 & 255),
         static_cast<int>(rgb >> 8 & 255),
         static_cast<int>(rgb & 255),
         pct,
         tol,
         absent,
         s};
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: shot_check FILE [--expect RRGGBB:PERCENT[:TOLERANCE]]... "
                     "[--absent RRGGBB[:TOLERANCE]]... [--print] [--crop X,Y,W,H]\n");
        return 2;
    }
    std::vector<Expect> expects;
    bool print = false;
    bool cropped = false;
    int cx = 0, cy = 0, cw = 0, ch = 0;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        Expect e;
        if (a == "--print") {
            print = true;
        } else if (a == "--crop" && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%d,%d,%d,%d", &cx, &cy, &cw, &ch) == 4 && cx >= 0 &&
                   cy >= 0 && cw > 0 && ch > 0) {
            cropped = true;
            ++i;
        } else if ((a == "--expect" || a == "--absent") && i + 1 < argc &&
                   ParseExpect(argv[i + 1], a == "--absent", e)) {
            expects.push_back(e);
            ++i;
        } else {
            std::fprintf(stderr, "shot_check: bad argument '%s'\n", a.c_str());
            return 2;
        }
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "shot_check: %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        std::fprintf(stderr, "shot_check: %s\n", SDL_GetError());
        return 1;
    }
    if (!cropped) {
        cw = s->w;
        ch = s->h;
    } else if (cx + cw > s->w || cy + ch > s->h) {
        std::fprintf(stderr, "shot_check: the crop lies outside the %dx%d picture\n", s->w, s->h);
        SDL_FreeSurface(s);
        return 2;
    }
    const long total = static_cast<long>(cw) * ch;
    std::vector<long> hits(expects.size(), 0);
    std::map<unsigned, long>
        coarse;  // colours to 4 bits a channel, for the blank check and --print
    for (int y = cy; y < cy + ch; ++y) {
        const auto* row =
            static_cast<const unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = cx; x < cx + cw; ++x) {
            int r = row[x * 4], g = row[x * 4 + 1], b = row[x * 4 + 2];
            ++coarse[static_cast<unsigned>((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4))];
            for (size_t k = 0; k < expects.size(); ++k) {
                const Expect& e = expects[k];
                if (std::abs(r - e.r) <= e.tolerance && std::abs(g - e.g) <= e.tolerance &&
                    std::abs(b - e.b) <= e.tolerance)
                    ++hits[k];
            }
        }
    }
    std::printf("shot_check: %s: %dx%d at %d,%d, %zu coarse colours\n", argv[1], cw, ch, cx, cy,
                coarse.size());
    SDL_FreeSurface(s);
    if (print) {
        std::vector<std::pair<long, unsigned>> top;
        for (auto [c, n] : coarse) top.emplace_back(n, c);
        std::sort(top.rbegin(), top.rend());
        for (size_t i = 0; i < top.size() && i < 12; ++i)
            std::printf("  #%X%X%X~  %5.2f%%\n", top[i].second >> 8, top[i].second >> 4 & 15,
                        top[i].second & 15,
                        100.0 * static_cast<double>(top[i].first) / static_cast<double>(total));
    }
    bool ok = true;
    long largest = 0;
    for (auto& [c, n] : coarse) largest = std::max(largest, n);
    if (!cropped &&
        (coarse.size() < 8 || static_cast<double>(largest) > 0.97 * static_cast<double>(total))) {
        std::printf("shot_check: FAIL: the picture is blank or nearly one colour\n");
        ok = false;
    }
    for (size_t k = 0; k < expects.size(); ++k) {
        double pct = 100.0 * static_cast<double>(hits[k]) / static_cast<double>(total);
        bool pass = expects[k].absent ? pct <= expects[k].percent : pct >= expects[k].percent;
        std::printf("shot_check: %s %s%s: %.2f%% of the picture\n",
                    pass ? "ok" : "FAIL:", expects[k].absent ? "no " : "", expects[k].text.c_str(),
                    pct);
        ok = ok && pass;
    }
    return ok ? 0 : 1;
}
