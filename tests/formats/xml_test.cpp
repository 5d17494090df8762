/*
 * Runs the XML reader and writer over the same Pantry record as the JSON tests. It covers a round
 * trip, a sparse document and texts that must be refused.
 */
#include "formats/json.h"
#include "formats/xml.h"
#include "sample_records.h"

#include <gmock/gmock.h>

namespace {

using formats::fromXml;
using sample::Pantry;
using testing::HasSubstr;

TEST(Xml, ReadsWhatItWrites) {
    const std::string text = formats::toXml(sample::stockedPantry());
    EXPECT_THAT(text, testing::AllOf(HasSubstr("<int>3</int>"), HasSubstr("<Jar>"), HasSubstr("<spice>Cumin</spice>")));
    // JSON serves as the yardstick here, since Pantry itself cannot be compared.
    EXPECT_EQ(formats::toJson(fromXml<Pantry>(text)), formats::toJson(sample::stockedPantry()));
}

TEST(Xml, AMissingElementKeepsItsDefaultAndAnUnknownOneIsIgnored) {
    // The text begins with a UTF-8 byte order mark, and the spaces around Saffron must be trimmed.
    const auto pantry = fromXml<Pantry>("\xEF\xBB\xBF<?xml version='1.0'?><Pantry xmlns:xsi='x'><colour>red</colour>"
                                        "<orders/><jars><Jar><spice> Saffron </spice></Jar></jars></Pantry>");
    EXPECT_EQ(pantry.owner, "Tamsi");
    // An empty element yields an empty list, which differs from the unset optional that orders
    // starts as.
    EXPECT_EQ(pantry.orders, std::vector<int>{});
    EXPECT_EQ(pantry.jars, (std::vector<Pantry::Jar>{{5, Pantry::Spice::Saffron}}));
}

TEST(Xml, RefusesWhatIsNotTheRecord) {
    for (const char* text : {"", "garbage", "<Level/>", "<Pantry><open>true</open>",
                             "<Pantry><open>yes</open></Pantry>", "<Pantry><shelves><int>3x</int></shelves></Pantry>",
                             "<Pantry><jars><Jar><spice>Salt</spice></Jar></jars></Pantry>"}) {
        EXPECT_THROW(fromXml<Pantry>(text), formats::Error) << text;
    }
}

}  // namespace
