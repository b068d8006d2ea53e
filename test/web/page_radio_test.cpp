// The page's radios through the core: a file imported as the page keeps
// it, the page's JSON answered and written as its file, the same bytes as
// delartal-plan --radio gives, and the JSON read as it is written.
#include "web/page_radio.hpp"

#include <gtest/gtest.h>

#include <string>

#include "web/entry_points.hpp"
#include "web/json_reading.hpp"

namespace delartal::web {
namespace {

TEST(PageRadio, ReadsThePagesJson) {
  const struct {
    const char* json;
    bool reads;
    const char* plats;  // of the first position
  } cases[] = {
      {R"({"platser":[{"plats":"1"}]})", true, "1"},
      {R"( { "platser" : [ { "plats" : "\u00e4\ud83d\udce1\"\\" } ] } )", true,
       "ä\xF0\x9F\x93\xA1\"\\"},
      // A lone surrogate stands as U+FFFD.
      {R"({"platser":[{"plats":"\ud83d"}]})", true, "\xEF\xBF\xBD"},
      {R"({"platser":[{"plats":"1"}]} x)", false, ""},
      {R"({"platser":[{"plats":"1})", false, ""},
      {"[[[[[[[[[[[[[1]]]]]]]]]]]]]", false, ""},
      {"{\"platser\":[{\"plats\":\"a\nb\"}]}", false, ""},
  };
  for (const auto& c : cases) {
    const std::optional<Json> read = read_json(c.json);
    EXPECT_EQ(read.has_value(), c.reads) << c.json;
    if (read && c.reads) {
      EXPECT_EQ((*read)["platser"].items.at(0)["plats"].text, c.plats);
    }
  }
}

const std::string file =
    "radio;variant;plats;kort;frekvens;namn;ton\n"
    "Storno;1;1;J D B A;145.7875;SK0RK;77\n"
    "Storno;1;2;451;;Stugan;\n"
    "Cobra;2;1;J;RV48;;\n";

TEST(PageRadio, ImportsEveryRadioOfAFileAsThePageKeepsIt) {
  EXPECT_EQ(radio_file(file),
            "{\"radios\":[{\"radio\":\"Storno\",\"variant\":1,\"kolumner\":[\"ton\"],\"platser\":["
            "{\"plats\":\"1\",\"kort\":\"J D B A\",\"frekvens\":\"145.7875\",\"namn\":\"SK0RK\","
            "\"ovriga\":[\"77\"]},{\"plats\":\"2\",\"kort\":\"451\",\"frekvens\":\"\",\"namn\":"
            "\"Stugan\",\"ovriga\":[\"\"]}]},{\"radio\":\"Cobra\",\"variant\":2,\"kolumner\":"
            "[\"ton\"],\"platser\":[{\"plats\":\"1\",\"kort\":\"J\",\"frekvens\":\"RV48\","
            "\"namn\":\"\",\"ovriga\":[\"\"]}]}],\"meddelanden\":[],\"fler_meddelanden\":0,"
            "\"avvisade\":0}");
  const std::string faulty = radio_file(file + "Storno;1;1;K;;;\nStorno;1;3;Q;;;\n");
  EXPECT_NE(faulty.find("\"meddelanden\":[\"rad 5: plats ”1”: platsen står redan på rad 2\","
                        "\"rad 6: plats ”3”: kortet ”Q”: ”Q” är ingen linje, de är A–M\"],"
                        "\"fler_meddelanden\":0,\"avvisade\":2}"),
            std::string::npos)
      << faulty;
}

// The page's radio written as its file is delartal-plan's for the same
// radio, and its answers name a refused position by its place.
TEST(PageRadio, WritesTheFileDelartalPlanWrites) {
  const std::string page =
      R"({"radio":"Storno","variant":1,"kolumner":["ton"],"platser":[)"
      R"({"plats":"1","kort":"J D B A","frekvens":"145.7875","namn":"SK0RK","ovriga":["77"]},)"
      R"({"plats":"2","kort":"451","frekvens":"","namn":"Stugan","ovriga":[""]}]})";
  const std::string csv = radio_sheet(page, "csv", ',');
  EXPECT_NE(csv.find("\"text\":\"radio,variant,plats,kort,frekvens,namn,delartal_nu,"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("Storno,1,1,J D B A,145.7875,SK0RK,416,145.6000,RV48,J D B A,431,"
                     "145.7875,RV63,J E D M,B A,E M,ja,77\\r\\n"),
            std::string::npos)
      << csv;
  const std::string answers = radio(page);
  EXPECT_NE(answers.find("\"ta_bort\":\"B A\",\"satt_i\":\"E M\""), std::string::npos) << answers;
  const std::string refused = radio(R"({"variant":1,"platser":[{"plats":"1","kort":"J"},)"
                                    R"({"plats":"2","kort":"Q"}]})");
  EXPECT_NE(refused.find("\"rad 2: plats ”2”: kortet ”Q”"), std::string::npos) << refused;
  EXPECT_NE(radio("nej").find("Radion kunde inte läsas."), std::string::npos);
}

// A plan's boards among its lines get their rows, and picked rows alone their cards.
TEST(PageRadio, PlansTakeBoardsAndPrintThePickedRows) {
  const std::string rows = plan("145.6 Hemma\nJ F D M Stugan\n", 1);
  EXPECT_NE(rows.find("\"namn\":\"Stugan\""), std::string::npos) << rows;
  EXPECT_NE(rows.find("\"fran\":\"146.03125\""), std::string::npos) << rows;
  const std::string picked = sheet("145.6\n145.7\n145.8\n", "html", ',', 1, "0,2");
  EXPECT_EQ(picked.find("145.7000 MHz"), std::string::npos) << picked;
  EXPECT_NE(picked.find("145.8000 MHz"), std::string::npos);
  EXPECT_NE(near("451", 1).find("\"skillnad\":\"-M\""), std::string::npos);
}

}  // namespace
}  // namespace delartal::web
