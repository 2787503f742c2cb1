// Checks a screenshot for tests: that it is not blank, and that given colours
// cover at least given shares of it.
//
//   shot_check FILE [--region X,Y,W,H] [--expect RRGGBB:PERCENT[:TOLERANCE]]...
//   [--absent RRGGBB[:TOLERANCE]]... [--print]
//
// A pixel matches a colour when every channel is within TOLERANCE (default 40) of
// it. An absent colour may cover at most 0.01% of the picture. --region limits the
// checks that follow it to a rectangle (pixels, origin top left), whose shares
// are then of the rectangle; a later --region replaces it. --print lists the most
// common colours of the picture and of each region, to help write the expectations.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {
struct Region {
    int x = 0, y = 0, w = -1, h = -1;  // w < 0: the whole picture
    bool Contains(int px, int py) const {
        return w < 0 || (px >= x && px < x + w && py >= y && py < y + h);
    }
    long Area(int width, int height) const {
        if (w < 0) return static_cast<long>(width) * height;
        int x0 = std::max(x, 0), y0 = std::max(y, 0);
        int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
        return x1 > x0 && y1 > y0 ? static_cast<long>(x1 - x0) * (y1 - y0) : 0;
    }
};

struct Expect {
    int r, g, b;
    double percent;
    int tolerance;
    bool absent;
    std::string text;
    size_t region;  // index into the regions
};

bool ParseRegion(const std::string& s, Region& r) {
    int n = std::sscanf(s.c_str(), "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h);
    return n == 4 && r.w > 0 && r.h > 0;
}

// Colours to 4 bits a channel, for the blank check and --print.
unsigned Coarse(int r, int g, int b) {
    return static_cast<unsigned>((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
}

void PrintTop(const std::map<unsigned, long>& coarse, long total) {
    std::vector<std::pair<long, unsigned>> top;
    for (auto [c, n] : coarse) top.emplace_back(n, c);
    std::sort(top.rbegin(), top.rend());
    for (size_t i = 0; i < top.size() && i < 12; ++i)
        std::printf("  #%X%X%X~  %5.2f%%\n", top[i].second >> 8, top[i].second >> 4 & 15,
                    top[i].second & 15,
                    100.0 * static_cast<double>(top[i].first) / static_cast<double>(total));
}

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
         s,
         0};
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: shot_check FILE [--region X,Y,W,H] "
                     "[--expect RRGGBB:PERCENT[:TOLERANCE]]... "
                     "[--absent RRGGBB[:TOLERANCE]]... [--print]\n");
        return 2;
    }
    std::vector<Expect> expects;
    std::vector<Region> regions(1);  // the first is the whole picture
    std::vector<std::string> regionText{""};
    bool print = false;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        Expect e;
        Region r;
        if (a == "--print") {
            print = true;
        } else if (a == "--region" && i + 1 < argc && ParseRegion(argv[i + 1], r)) {
            regions.push_back(r);
            regionText.push_back(std::string(" in ") + argv[i + 1]);
            ++i;
        } else if ((a == "--expect" || a == "--absent") && i + 1 < argc &&
                   ParseExpect(argv[i + 1], a == "--absent", e)) {
            e.region = regions.size() - 1;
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
    const long total = static_cast<long>(s->w) * s->h;
    std::vector<long> hits(expects.size(), 0);
    std::vector<std::map<unsigned, long>> coarse(regions.size());  // by region
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            static_cast<const unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            int r = row[x * 4], g = row[x * 4 + 1], b = row[x * 4 + 2];
            for (size_t k = 0; k < regions.size(); ++k)
                if (regions[k].Contains(x, y)) ++coarse[k][Coarse(r, g, b)];
            for (size_t k = 0; k < expects.size(); ++k) {
                const Expect& e = expects[k];
                if (regions[e.region].Contains(x, y) && std::abs(r - e.r) <= e.tolerance &&
                    std::abs(g - e.g) <= e.tolerance && std::abs(b - e.b) <= e.tolerance)
                    ++hits[k];
            }
        }
    }
    std::printf("shot_check: %s: %dx%d, %zu coarse colours\n", argv[1], s->w, s->h,
                coarse[0].size());
    std::vector<long> area(regions.size());
    for (size_t k = 0; k < regions.size(); ++k) area[k] = regions[k].Area(s->w, s->h);
    SDL_FreeSurface(s);
    if (print)
        for (size_t k = 0; k < regions.size(); ++k) {
            if (k > 0) std::printf(" region%s:\n", regionText[k].c_str());
            PrintTop(coarse[k], std::max(area[k], 1L));
        }
    bool ok = true;
    for (size_t k = 1; k < regions.size(); ++k)
        if (area[k] == 0) {
            std::printf("shot_check: FAIL: region%s lies outside the picture\n",
                        regionText[k].c_str());
            ok = false;
        }
    long largest = 0;
    for (auto& [c, n] : coarse[0]) largest = std::max(largest, n);
    if (coarse[0].size() < 8 || static_cast<double>(largest) > 0.97 * static_cast<double>(total)) {
        std::printf("shot_check: FAIL: the picture is blank or nearly one colour\n");
        ok = false;
    }
    for (size_t k = 0; k < expects.size(); ++k) {
        const size_t rk = expects[k].region;
        double pct = 100.0 * static_cast<double>(hits[k]) / static_cast<double>(std::max(area[rk], 1L));
        bool pass = expects[k].absent ? pct <= expects[k].percent : pct >= expects[k].percent;
        std::printf("shot_check: %s %s%s%s: %.2f%% of the %s\n", pass ? "ok" : "FAIL:",
                    expects[k].absent ? "no " : "", expects[k].text.c_str(),
                    regionText[rk].c_str(), pct, rk ? "region" : "picture");
        ok = ok && pass;
    }
    return ok ? 0 : 1;
}
