#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/formulas/WordSpacing.h"
#include "game/tables/Texts.h"

namespace ink {

/// A letter of the Latin alphabet, with the accented ones of Vietnamese: a word of it stands apart from a number.
bool isLatinLetter(char32_t letter);

/// Whether the language of the texts in force writes its words apart, as Vietnamese does, rather than together, as
/// Chinese does.
bool writesWordsApart();

/// Joins the pieces of one shown text: a caption, a value, a unit, a mark. Chinese writes them together as they
/// stand. Vietnamese writes one space where a word or a number meets the next word or number (two numbers meet as
/// they stand), and after a colon, a comma or a closing mark that something follows; it writes none before a comma,
/// a stop, a colon or a closing mark, and never two, nor one at the end: what follows the joined text joins it by
/// the same rule. A wide colon, comma or stop of Chinese, given as a piece of its own, is written as the alphabet's. A
/// number joins as a text table fills it in.
std::string joinWords(TextValues pieces);
/// The same for pieces gathered one by one.
std::string joinWordsOf(std::vector<std::string> pieces);

/// The same rule over pieces that stay apart, as the coloured runs of a label: what goes between two pieces goes at
/// the end of the first. Empty pieces are passed over.
void spaceWords(std::vector<std::string>& pieces);

/// Whether the rule writes a space where `left` meets `right`, for pieces that are laid out one after the other.
bool spaceBetween(std::string_view left, std::string_view right);

/// A caption that a number, a clock or a word follows: "距开战" as it is, but "khai chiến sau " and "Thẻ đào: ".
/// The text tables keep no space at the end of a text.
std::string captionBeforeValue(std::string_view caption);

/// A name set off in the brackets of the edition: "【铁掌】", but "[Thiết Chưởng]".
std::string inBrackets(std::string_view name);
/// Those brackets, opening and closing, for a name that is shown apart from them.
std::pair<std::string_view, std::string_view> nameBrackets();

/// A caption with the colon of the edition after it, for a value beside it: "数量：" and "Số lượng:". One that ends
/// in a colon already stays as it is.
std::string withColon(std::string_view caption);
/// A caption with the plain colon after it in either edition, for a line that is written so: "数量:" and
/// "Số lượng:" (Vietnamese still sets its blank after it). One that ends in a colon already stays as it is.
std::string withPlainColon(std::string_view caption);
/// A caption written to stand before a value, for a column's head: "山庄：" and "Sơn trang: " without their colon.
std::string withoutColon(std::string_view caption);

/// A text that begins a line or a sentence: in Vietnamese its first letter a capital and no blank before it, so that
/// a text written to go on after other words ("gặp", " đã mở") can stand first. Chinese stays as it is.
std::string capitalized(std::string_view text);
/// A text that goes on after other words: in Vietnamese its first letter small, so that a caption written to stand
/// first ("Nhận được") can follow a comma. A word in capitals, such as "VIP", stays as it is.
std::string uncapitalized(std::string_view text);

}  // namespace ink
