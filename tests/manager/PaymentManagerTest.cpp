/*
 * Checks how a viewer's payment choice is kept and how the SMS to a provider is worded. Selections
 * go in through the PaymentManager singleton, are looked for in Preferences, and are read back
 * after the instances are destroyed, as a new run would do. The SMS cases select a provider first,
 * because parseSMSText takes its text format from the selected provider.
 */
#include "manager/PaymentManager.h"
#include "platform/base/Instance.h"
#include "platform/storage/Preferences.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

using manager::PaymentManager;

namespace {

std::shared_ptr<model::ProviderService> providerService(const char* name, const char* textFormat)
{
    auto service = std::make_shared<model::ProviderService>();
    service->autoFillValuesByObject({{"provider_id", "1"}, {"provider_name", name}, {"text_format", textFormat}});
    return service;
}

} // namespace

TEST(PaymentManager, ChoiceIsKeptInTheStoreAcrossRuns)
{
    EXPECT_FALSE(PaymentManager::instance().selectedPaymentType());
    EXPECT_FALSE(PaymentManager::instance().selectedProviderService());

    const json::Value voucher = {{"payment_type_id", 2}, {"payment_name", "Voucher"}, {"type_id", 2}};
    // The handle from make lasts until the end of this statement, so the manager must take what it
    // needs during the call.
    PaymentManager::instance().selectedPaymentType(model::make<model::PaymentType>(&voucher).get());
    const support::LogCapture log;
    PaymentManager::instance().selectedProviderService(*providerService("Northwave Mobile", "REG $package_id"));
    EXPECT_THAT(log.text().toStdString(),
                testing::HasSubstr("saving selected provider to persistence: Northwave Mobile"));
    EXPECT_EQ(storage::Preferences::instance().value(PaymentManager::PAYMENT_TYPE)["payment_name"], "Voucher");

    // Without this step the reads below could be answered from the manager's memory and would
    // prove nothing about the store.
    base::destroyInstances(); // the next run
    const auto type = PaymentManager::instance().selectedPaymentType();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->type_id(), 2);
    const auto service = PaymentManager::instance().selectedProviderService();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->provider_name(), "Northwave Mobile");
    // The helper sets no sortnumber, and a field without a value reads back as an empty string.
    EXPECT_EQ(service->sortnumber(), "");

    // Each read is a fresh copy; the store's value wins over what the run keeps.
    service->provider_name("changed");
    EXPECT_EQ(PaymentManager::instance().selectedProviderService()->provider_name(), "Northwave Mobile");
    storage::Preferences::instance().setValue(PaymentManager::PROVIDER_SERVICE, {{"provider_name", "Bluecell"}});
    EXPECT_EQ(PaymentManager::instance().selectedProviderService()->provider_name(), "Bluecell");

    // Null clears the choice.
    PaymentManager::instance().selectedPaymentType(nullptr);
    EXPECT_FALSE(PaymentManager::instance().selectedPaymentType());
}

TEST(PaymentManager, SmsTextReplacesTheFirstOfEachPlaceholder)
{
    // No provider is selected yet, so there is no format to fill and the text is empty. This must
    // stay ahead of the loop, which selects one.
    EXPECT_EQ(PaymentManager::instance().parseSMSText("app", "PK1", "u1"), "");
    struct Case {
        const char* textFormat;
        const char* sms;
    };
    const Case cases[] = {
        {"REG $package_id $account_id $apps_id", "REG PK1 u10001 com.app"},
        {"$apps_id/$apps_id $package_id$package_id", "com.app/$apps_id PK1$package_id"},
        {"no placeholders", "no placeholders"},
        {"", ""},
    };
    for (const Case& test : cases) {
        PaymentManager::instance().selectedProviderService(*providerService("Bluecell", test.textFormat));
        EXPECT_EQ(PaymentManager::instance().parseSMSText("com.app", "PK1", "u10001"), test.sms) << test.textFormat;
    }
}
