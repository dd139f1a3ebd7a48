// The reader of "verbes.txt": line ends, comments, character columns and the metaphony forms.
#include "verbs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "fileio.h"
#include "irregulars.h"
#include "support/records.h"
#include "support/tempdir.h"
#include "support/verbline.h"

using namespace std::string_literals;
using testing_support::Record;
using testing_support::TempDir;
using testing_support::VerbLine;

namespace {

TVerbs Parse(std::string_view bytes) {
  TVerbs verbs;
  ParseVerbs(bytes, verbs);
  return verbs;
}

TVerb WithTexts(TVerb v, std::string german, std::string french) {
  v.German = std::move(german);
  v.French = std::move(french);
  return v;
}

const std::string kJoen = VerbLine("joen", "", "", "", "S", "gehen", "aller");
const std::string kFleiwen = VerbLine("fléiwen", "P", "D", "", "R", "fliehen", "fuir");
// A flag column that holds a blank gives the flag " ", not an empty flag.
const TVerb kJoenRecord = WithTexts(Record("joen", " ", " ", " ", "S"), "gehen", "aller");
const TVerb kFleiwenRecord = WithTexts(Record("fléiwen", "P", "D", " ", "R"), "fliehen", "fuir");

TEST(TrimRightSpaces, RemovesOnlyTrailingBlanks) {
  struct Case {
    std::string text, want;
  };
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"joen   ", "joen"},
      {"  joen", "  joen"},
      {"joen\t", "joen\t"},
      {"joen\t  ", "joen\t"},
      {"a b ", "a b"},
      {"kë  ", "kë"},
      {"a\xC3  ", "a\xC3"},
      {"joen\xC2\xA0", "joen\xC2\xA0"},  // no-break space is not a blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("[" + c.text + "]");
    EXPECT_EQ(TrimRightSpaces(c.text), c.want);
  }
}

// The same two data lines, ended every way the reader accepts, give the same records.
TEST(ParseVerbs, LineEnds) {
  struct Case {
    std::string name, bytes;
  };
  const Case cases[] = {
      {"LF", kJoen + "\n" + kFleiwen + "\n"},
      {"CR LF", kJoen + "\r\n" + kFleiwen + "\r\n"},
      {"lone CR", kJoen + "\r" + kFleiwen + "\r"},
      {"mixed", kJoen + "\r" + kFleiwen + "\r\n"},
      {"last line without end", kJoen + "\n" + kFleiwen},
      {"lone CR then CR LF: an empty line between", kJoen + "\r\r\n" + kFleiwen},
      {"empty lines around", "\n\r\n" + kJoen + "\n\n\n" + kFleiwen + "\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TVerbs verbs = Parse(c.bytes);
    ASSERT_EQ(verbs.size(), 2u);
    EXPECT_EQ(verbs[0], kJoenRecord);
    EXPECT_EQ(verbs[1], kFleiwenRecord);
  }
}

TEST(ParseVerbs, FilesWithoutDataLinesGiveNoRecords) {
  for (const std::string& bytes :
       {""s, "\n"s, "\r\n\r\n"s, "# a comment\n#\n\n# another"s, "\x1A"s, "\x1A" + kJoen}) {
    SCOPED_TRACE(bytes);
    EXPECT_TRUE(Parse(bytes).empty());
  }
}

TEST(ParseVerbs, Byte26EndsTheFile) {
  struct Case {
    std::string name, bytes;
    std::vector<std::string> verbs;  // the Verb fields read, in order
  };
  const Case cases[] = {
      {"mid-line: the part before it is a line",
       kJoen + "\nfléiwen\x1Arest\n" + kFleiwen,
       {"joen", "fléiwen"}},
      {"mid-line in a comment", kJoen + "\n# note\x1A\n" + kFleiwen, {"joen"}},
      {"at the start of a line", kJoen + "\n\x1A" + kFleiwen, {"joen"}},
      {"right after CR", kJoen + "\r\x1A\n" + kFleiwen, {"joen"}},
      {"at the end of the data", kJoen + "\n" + kFleiwen + "\x1A", {"joen", "fléiwen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TVerbs verbs = Parse(c.bytes);
    ASSERT_EQ(verbs.size(), c.verbs.size());
    for (std::size_t i = 0; i < verbs.size(); ++i) EXPECT_EQ(verbs[i].Verb, c.verbs[i]);
  }
}

TEST(ParseVerbs, ByteOrderMarkBelongsToTheFirstLine) {
  // A first line that begins with "#" after the mark is not a comment.
  TVerbs verbs = Parse("\xEF\xBB\xBF# list\n" + kJoen);
  ASSERT_EQ(verbs.size(), 2u);
  EXPECT_EQ(verbs[0].Verb, "\xEF\xBB\xBF# list");
  EXPECT_EQ(verbs[1], kJoenRecord);

  // The mark is one column: every field of the first line moves one character to the right.
  verbs = Parse("\xEF\xBB\xBF" + VerbLine("joen", "P", "D", "S", "R", "gehen", "aller"));
  ASSERT_EQ(verbs.size(), 1u);
  TVerb want = Record("\xEF\xBB\xBFjoen", " ", "P", " ", "S");
  want.German = " gehen";  // column 31 now holds the last blank of columns 28-30
  want.French = " aller";  // and column 51 the last blank of the German field
  EXPECT_EQ(verbs[0], want);
}

TEST(ParseVerbs, CommentsAndBlankLines) {
  const TVerbs verbs = Parse("# comment\n #not a comment\n   \n\n" + kJoen);
  ASSERT_EQ(verbs.size(), 3u);
  EXPECT_EQ(verbs[0], Record(" #not a comment", "", "", "", ""));
  EXPECT_EQ(verbs[1], Record("", "", "", "", ""));  // three blanks: a record, all empty
  EXPECT_EQ(verbs[2], kJoenRecord);
}

TEST(ParseVerbs, CharacterColumns) {
  struct Case {
    std::string name, line;
    TVerb want;
  };
  const Case cases[] = {
      {"15 characters fill the infinitive only", "abcdefghijklmno",
       Record("abcdefghijklmno", "", "", "", "")},
      {"a long infinitive is cut after 20 characters", "abcdefghijklmnopqrstuvwxyz",
       Record("abcdefghijklmnopqrst", "u", "v", "z", "")},
      {"flags at 21, 22, 26, 27 only", "joen" + std::string(16, ' ') + "PDxyzSRabc",
       Record("joen", "P", "D", "S", "R")},
      {"ë before column 21 moves the flags one byte on", VerbLine("kënnen", "P", "D", "S", "R"),
       Record("kënnen", "P", "D", "S", "R")},
      {"three two-byte letters", VerbLine("äöü", "i", "-", "I", "I", "ëë", "éé"),
       WithTexts(Record("äöü", "i", "-", "I", "I"), "ëë", "éé")},
      {"é in a flag column is the byte C3", VerbLine("joen", "é", "D", "é", "é"),
       Record("joen", "\xC3", "D", "\xC3", "\xC3")},
      {"a malformed byte is one column", "\xC0" + std::string(19, ' ') + "PD",
       Record("\xC0", "P", "D", "", "")},
      {"a truncated sequence is one column per byte", "ab\xE2\x82" + std::string(16, ' ') + "PD",
       Record("ab\xE2\x82", "P", "D", "", "")},
      {"a tab is one column", "jo\ten" + std::string(15, ' ') + "P",
       Record("jo\ten", "P", "", "", "")},
      {"German and French keep leading blanks, lose trailing ones",
       VerbLine("joen", "", "", "", "R", " gehen", "  aller"),
       WithTexts(Record("joen", " ", " ", " ", "R"), " gehen", "  aller")},
      {"a line ending inside the German column",
       std::string(20, ' ') + "P" + std::string(9, ' ') + "geh",
       WithTexts(Record("", "P", " ", " ", " "), "geh", "")},
      {"French is cut after 25 characters",
       VerbLine("joen", "", "", "", "R", "gehen", "abcdefghijklmnopqrstuvwxyzABC"),
       WithTexts(Record("joen", " ", " ", " ", "R"), "gehen", "abcdefghijklmnopqrstuvwxy")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TVerbs verbs = Parse(c.line);
    ASSERT_EQ(verbs.size(), 1u);
    EXPECT_EQ(verbs[0], c.want);
  }
}

TEST(ParseVerbs, MetaphonyForms) {
  struct Case {
    std::string name, conjugation, tail;
    std::string sg2, sg3;
  };
  const Case cases[] = {
      {"two words and trailing blanks", "M", "häls,hält   ", "häls", "hält"},
      {"a blank after the comma stays", "M", "häls, hält", "häls", " hält"},
      {"a blank before the comma stays", "M", "häls ,hält", "häls ", "hält"},
      {"leading blanks stay", "M", "  häls,hält", "  häls", "hält"},
      {"two commas", "M", "a,b,c", "a", "b,c"},
      {"no comma", "M", "hält", "", "hält"},
      {"only a comma", "M", ",", "", ""},
      {"only blanks", "M", "    ", "", ""},
      {"nothing from column 76", "M", "", "", ""},
      {"lower-case m is not M", "m", "häls,hält", "-", "-"},
      {"class R ignores the text", "R", "häls,hält", "-", "-"},
      {"class I ignores the text", "I", "häls,hält", "-", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TVerbs verbs =
        Parse(VerbLine("halen", "", "", "", c.conjugation, "halten", "tenir", c.tail));
    ASSERT_EQ(verbs.size(), 1u);
    EXPECT_EQ(verbs[0].Conjugation, c.conjugation);
    EXPECT_EQ(verbs[0].Sg2, c.sg2);
    EXPECT_EQ(verbs[0].Sg3, c.sg3);
  }
  // A class M line that ends before column 76: both forms empty.
  const TVerbs shortLine = Parse(VerbLine("halen", "", "", "", "M").substr(0, 40));
  ASSERT_EQ(shortLine.size(), 1u);
  EXPECT_EQ(shortLine[0].Sg2, "");
  EXPECT_EQ(shortLine[0].Sg3, "");
  // Column 76 counts characters: two-byte letters earlier on the line do not shift it.
  const TVerbs accented = Parse(VerbLine("hälen", "", "", "", "M", "hälten", "ténir", "häls,hält"));
  ASSERT_EQ(accented.size(), 1u);
  EXPECT_EQ(accented[0].Sg2, "häls");
  EXPECT_EQ(accented[0].Sg3, "hält");
}

TEST(ParseVerbs, DuplicatesStayInFileOrderAndRecordsAreAppended) {
  TVerbs verbs{Record("existing", "", "", "", "R")};
  ParseVerbs(
      VerbLine("joen", "", "", "", "S", "eins") + "\n" + VerbLine("joen", "", "", "", "R", "zwei"),
      verbs);
  ASSERT_EQ(verbs.size(), 3u);
  EXPECT_EQ(verbs[0].Verb, "existing");
  EXPECT_EQ(verbs[1].German, "eins");
  EXPECT_EQ(verbs[1].Conjugation, "S");
  EXPECT_EQ(verbs[2].German, "zwei");
  EXPECT_EQ(verbs[2].Conjugation, "R");
}

TEST(LoadVerbsFile, ReadsTheFileLikeTheBytes) {
  TempDir dir;
  const std::string bytes = "\xEF\xBB\xBF# header\r\n# comment\r\n" + kJoen + "\r" + kFleiwen +
                            "\r\n\r\n" + VerbLine("halen", "", "", "", "M", "", "", "häls,hält") +
                            "\x1A" + kJoen;
  const std::string path = dir.write("verbes.txt", bytes);
  TVerbs fromFile;
  LoadVerbsFile(path, fromFile);
  EXPECT_EQ(fromFile, Parse(bytes));
  ASSERT_EQ(fromFile.size(), 4u);
  EXPECT_EQ(fromFile[1], kJoenRecord);
  EXPECT_EQ(fromFile[3].Sg3, "hält");
}

TEST(LoadVerbsFile, MissingFileIsFileNotFound) {
  TempDir dir;
  TVerbs verbs;
  try {
    LoadVerbsFile(dir.file("verbes.txt"), verbs);
    FAIL() << "no error for a missing file";
  } catch (const EInOutError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  EXPECT_TRUE(verbs.empty());
}

TEST(LoadVerbsFile, DirectoryIsAnError) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("verbes.txt"));
  TVerbs verbs;
  EXPECT_THROW(LoadVerbsFile(dir.file("verbes.txt"), verbs), EInOutError);
  EXPECT_TRUE(verbs.empty());
}

// The standard messages, for what a user can put in place of a file. A file without read
// permission cannot be made here when the tests run as root; a named pipe takes the same path.
TEST(ReadFileBytes, StandardMessages) {
  TempDir dir;
  dir.write("plain.txt", "x");
  std::filesystem::create_directory(dir.file("folder"));
  ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
  struct Case {
    std::string name, message;
  };
  const Case cases[] = {
      {"missing.txt", "File not found"},
      {"plain.txt/verbes.txt", "File not found"},  // a file where a folder should be
      {"folder", "Access denied"},
      {"pipe", "Access denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadFileBytes(dir.file(c.name));
      ADD_FAILURE() << "read";
    } catch (const EInOutError& e) {
      EXPECT_STREQ(e.what(), c.message.c_str());
      EXPECT_EQ(e.FileName(), dir.file(c.name));
    }
  }
}

// Both readers report a file they cannot read in the same words, naming the file once.
TEST(FileErrorText, NamesTheFileThenTheMessage) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("irreguliers.txt"));
  const auto textOf = [](auto read) {
    try {
      read();
    } catch (const EInOutError& e) {
      return FileErrorText(e);
    }
    return std::string("no error");
  };
  TVerbs verbs;
  EXPECT_EQ(textOf([&] { LoadVerbsFile(dir.file("verbes.txt"), verbs); }),
            dir.file("verbes.txt") + ": File not found");
  EXPECT_EQ(textOf([&] { TIrregularForms::Load(dir.file("irreguliers.txt")); }),
            dir.file("irreguliers.txt") + ": Access denied");
}

TEST(LoadVerbs, ReadsVerbesTxtFromTheWorkingDirectory) {
  TempDir dir;
  dir.write("verbes.txt", kJoen + "\n" + kFleiwen + "\n");
  testing_support::WorkingDirectory cwd(dir.path());
  TVerbs verbs;
  LoadVerbs(verbs);
  ASSERT_EQ(verbs.size(), 2u);
  EXPECT_EQ(verbs[1], kFleiwenRecord);
}

TEST(LoadVerbs, MissingVerbesTxt) {
  TempDir dir;
  testing_support::WorkingDirectory cwd(dir.path());
  TVerbs verbs;
  try {
    LoadVerbs(verbs);
    FAIL() << "no error for a missing verbes.txt";
  } catch (const EInOutError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  EXPECT_TRUE(verbs.empty());
}

}  // namespace
