#pragma once
// A dialog line cut into the pages of a speech bubble. Pages hold a number of
// characters (code points, so a Chinese character is never split); a line whose
// length is an exact multiple of the page size ends with an empty page, which
// hides the bubble for one tap.
#include <string>
#include <vector>

// An empty text is one empty page; a page size below 1 keeps the text whole.
std::vector<std::string> CutIntoPages(const std::string& text, int maxShowCharCount);
