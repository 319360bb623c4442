#include <fmt/core.h>

#include "Families.h"
#include "font/Repertoire.h"
#include "paint/Lettering.h"

namespace bake {
namespace {

// In pixels of a page.
constexpr int lineHeight = 32;
constexpr int margin = 1;
constexpr int cellSize = lineHeight + 2 * margin;
constexpr int pageSize = 1024;
constexpr std::size_t cellsPerRow = pageSize / cellSize;
constexpr std::size_t cellsPerPage = cellsPerRow * cellsPerRow;
constexpr double glyphSize = lineHeight * 0.95;
/// The typeface is light; thickened a little, it still reads at half size over a picture.
constexpr double thickening = lineHeight / 90.0;

/// Large windows draw from a second set of pages, of twice the size.
std::string pageName(std::size_t page, int scale = 1) {
    return fmt::format("main_fonts_{}{}.png", page, scale == 1 ? "" : "@2x");
}

bool isHalfWidth(char32_t character) {
    return character <= U'~' || character == U'¥' || (character >= U'｡' && character <= U'ﾟ');
}

bool isBlank(char32_t character) {
    return character == U' ' || character == U'　';
}

int advanceOf(char32_t character) {
    return isHalfWidth(character) ? lineHeight / 2 : lineHeight;
}

/// Where the character at `index` of the repertoire lies on its page, margin included.
Box cellOf(std::size_t index, char32_t character) {
    const std::size_t column = index % cellsPerRow;
    const std::size_t row = index % cellsPerPage / cellsPerRow;
    return {static_cast<double>(column * cellSize), static_cast<double>(row * cellSize),
            static_cast<double>(advanceOf(character) + 2 * margin), cellSize};
}

Canvas drawPage(const std::u32string& characters, int scale) {
    Canvas page(pageSize * scale, pageSize * scale);
    page.scale(scale, scale);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Box cell = cellOf(i, characters[i]);
        const TextStyle style{.size = glyphSize, .maxWidth = cell.inset(margin).width};
        textPath(page, toUtf8(characters[i]), cell.center(), style).fillOutlined(white, white, thickening);
    }
    return page;
}

/// In the BMFont text format.
Bytes describe(const std::u32string& characters, std::size_t pages) {
    Bytes text = fmt::format("info face=\"{}\" size={} unicode=1\n", gameTypeface, lineHeight);
    text +=
        fmt::format("common lineHeight={0} base={0} scaleW={1} scaleH={1} pages={2}\n", lineHeight, pageSize, pages);
    for (std::size_t page = 0; page < pages; ++page)
        text += fmt::format("page id={} file=\"{}\"\n", page, pageName(page));
    text += fmt::format("chars count={}\n", characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        const Box cell = isBlank(character) ? Box{} : cellOf(i, character);
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page={}\n",
                            static_cast<std::uint32_t>(character), cell.x, cell.y, cell.width, cell.height, -margin,
                            -margin, advanceOf(character), i / cellsPerPage);
    }
    return text;
}

/// Adds a job whose result depends on nothing but `characters`.
void addFor(Plan& plan, std::string output, const std::u32string& characters, std::function<Bytes()> make) {
    Job job{.outputs = {std::move(output)}, .make = [make = std::move(make)] { return std::vector{make()}; }};
    for (const char32_t character : characters) job.recipe += toUtf8(character);
    plan.add(std::move(job));
}

}  // namespace

void addFontJobs(Plan& plan) {
    // The game's code, which lies beside the content, holds texts of its own.
    const std::u32string characters = repertoire({plan.content("text"), plan.content("../src")});
    const std::size_t pages = (characters.size() + cellsPerPage - 1) / cellsPerPage;

    addFor(plan, "main_fonts.fnt", characters, [=] { return describe(characters, pages); });
    for (std::size_t page = 0; page < pages; ++page) {
        const std::u32string onPage = characters.substr(page * cellsPerPage, cellsPerPage);
        for (const int scale : {1, 2}) {
            addFor(plan, pageName(page, scale), onPage, [=] { return drawPage(onPage, scale).png(); });
        }
    }
}

}  // namespace bake
