/*
 * Checks how billing records take their values from JSON, and what they hold when a key, or the
 * whole source, is missing. Most records come from build(), which parses a text, and are compared
 * with make() called without a source, where defaults are not applied. Provider forms are read
 * from a text holding an array, and ProviderService is filled in steps on one object. The tests
 * share no state.
 */
#include "Parsed.h"
#include "model/Customer.h"
#include "model/PackageType.h"
#include "model/PaymentFieldsModel.h"
#include "model/PaymentType.h"
#include "model/ProviderService.h"
#include "support/Testing.h"

using recordtest::build;

TEST(BillingRecords, PackageOwnerIsNullOnlyWhenTheKeyIsAbsent)
{
    const auto forSale = build<model::PackageType>(R"({"package_id": "PK1", "channel": [{"alias": "A"}, {}]})");
    EXPECT_TRUE(forSale->user_id().isNull());
    ASSERT_EQ(forSale->channel_list()->size(), 2);
    EXPECT_EQ(forSale->channel_list()->at(0)->alias(), "A");
    // The second channel is an empty object, so its type is the default 1.
    EXPECT_EQ(forSale->channel_list()->at(1)->channel_type_id(), 1);

    const auto owned = build<model::PackageType>(R"({"user_id": ""})");
    // An empty text still counts as a given owner, so code that asks whether there is one must
    // test for null and not for emptiness.
    EXPECT_FALSE(owned->user_id().isNull());
    EXPECT_TRUE(owned->channel_list()->empty());

    // Without a source there is no list at all, whereas an object lacking the key gives an empty
    // one; callers have to check the pointer.
    EXPECT_EQ(model::make<model::PackageType>()->channel_list(), nullptr);
}

TEST(BillingRecords, PaymentTypeFormDefaultsToCardDetails)
{
    EXPECT_EQ(build<model::PaymentType>("{}")->type_id(), 1);
    EXPECT_EQ(build<model::PaymentType>(R"({"type_id": "2", "payment_type_id": 7.9})")->type_id(), 2);
    // The fraction is cut off, not rounded: 7.9 becomes 7.
    EXPECT_EQ(build<model::PaymentType>(R"({"payment_type_id": 7.9})")->payment_type_id(), 7);
    EXPECT_EQ(model::make<model::PaymentType>()->type_id(), 0);
}

TEST(BillingRecords, ReadsTheInputsOfAProviderForm)
{
    struct Case {
        QString postField;
        int inputs;
    };
    // Only a text that is an array as a whole gives inputs; a lone object or trailing words give
    // none. Elements are not filtered, so null and 5 count too and the last case gives 4.
    const Case cases[] = {
        {QString(), 0},
        {"", 0},
        {"not json", 0},
        {R"({"field_name": "pin"})", 0},
        {R"([{"field_name": "pin"}] trailing)", 0},
        {"[]", 0},
        {R"([{"field_name": "a"}, {"field_name": "b"}, null, 5])", 4},
    };
    for (const Case& test : cases)
        EXPECT_EQ(model::PaymentFieldsModel::fromPostField(test.postField).size(), test.inputs)
            << test.postField.toStdString();

    const auto inputs = model::PaymentFieldsModel::fromPostField(
        R"([{"field_name": "card", "label": "Card number", "type": "number", "required": 1, "maxlength": "20"},
            {"field_name": "EMAIL"}, {}])");
    ASSERT_EQ(inputs.size(), 3);
    EXPECT_EQ(inputs[0]->field_name(), "card");
    // Values follow the field's type and not the JSON's: the number 1 becomes the text "1", and
    // the text "20" becomes the number 20.
    EXPECT_EQ(inputs[0]->required(), "1");
    EXPECT_TRUE(inputs[0]->mandatory());
    EXPECT_TRUE(inputs[0]->digitsOnly());
    EXPECT_EQ(inputs[0]->maxlength(), 20);
    EXPECT_FALSE(inputs[0]->carriesCustomerEmail());

    // An e-mail input, in any case, is filled from the account: hidden, optional, at most 50 characters.
    EXPECT_TRUE(inputs[1]->carriesCustomerEmail());
    EXPECT_FALSE(inputs[1]->mandatory());
    EXPECT_EQ(inputs[1]->maxlength(), 50);

    EXPECT_EQ(inputs[2]->field_name(), "");
    EXPECT_EQ(inputs[2]->required(), "0");
    EXPECT_FALSE(inputs[2]->digitsOnly());
}

TEST(BillingRecords, ProviderServiceFillsOnlyTheKeysItIsGiven)
{
    model::ProviderService service;
    // A null QString also equals "", so the next line is what proves that the field starts empty
    // and not null.
    EXPECT_EQ(service.text_format(), "");
    EXPECT_FALSE(service.text_format().isNull());

    service.autoFillValuesByObject(*json::parse(R"({"provider_name": "Northwave", "sortnumber": 3, "other": 1})"));
    EXPECT_EQ(service.provider_name(), "Northwave");
    EXPECT_EQ(service.sortnumber(), "3");
    EXPECT_EQ(service.provider_id(), "");

    // No defaults: a later object changes only what it names.
    service.autoFillValuesByObject(*json::parse(R"({"provider_id": "9"})"));
    EXPECT_EQ(service.provider_name(), "Northwave");
    EXPECT_EQ(service.provider_id(), "9");
    // An array names no keys, so the earlier values stay.
    service.autoFillValuesByObject(*json::parse("[1, 2]"));
    EXPECT_EQ(service.provider_id(), "9");
}

TEST(BillingRecords, StoredCustomerIsCompleteAgain)
{
    const auto customer = build<model::Customer>(R"({"customer_id": 10001, "email": "a@b.test", "status": "1",
        "first_name": null, "allow_survey": 1e300})");
    EXPECT_EQ(customer->customer_id(), "10001");
    EXPECT_EQ(customer->status(), 1);
    // 1e300 does not fit an integer and reads as 0.
    EXPECT_EQ(customer->allow_survey(), 0);
    // Set after building, so the stored form has to reflect the record's present state and not the
    // object it came from.
    customer->password("typed");
    const json::Value stored = customer->toJson();
    const auto again = model::make<model::Customer>(&stored);
    // Walks the record's own field list, so a field added there is compared without a change here.
    for (const model::Record::Field& field : again->fields())
        EXPECT_EQ(again->property(field.name), customer->property(field.name)) << field.name;
}
