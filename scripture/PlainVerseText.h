#pragma once

#include <string>
#include <string_view>

// A module's raw verse entry without what is shown above the verse (a psalm's title, a
// heading) or what follows the end of its book (the WEB's glossary), and with a blank after every note that stood in place of one, so that dropping
// the note does not join two words ("God<note>…</note><w>created").
std::string VerseBody(std::string_view raw);

// A verse body without the <w> tags whose one attribute is a lemma of Strong's numbers, nor
// their ends: with Strong's numbers off they show nothing, and libsword's filters spend most
// of a verse's rendering on taking them apart.
std::string WithoutStrongsWords(std::string_view body);

// Rendered verse text as one line: paragraph signs dropped, every run of white space made one
// blank, none at either end.
std::string PlainVerseText(std::string_view rendered);
