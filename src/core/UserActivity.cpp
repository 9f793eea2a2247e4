/*
 * Reads and writes the client's remembered values in storage::Preferences, one key for each.
 * Records go through saveRecord() and record(), which seal and unseal a password field on the way;
 * the messenger account does the same in its own field methods. Clearing a record writes a null.
 * The getters for records, numbers and the click flag check the stored type, so a null or a value
 * of another type reads as nothing saved or as the default.
 */
#include "core/UserActivity.h"

#include "core/CustomerChanges.h"

#include "platform/storage/Preferences.h"
#include "platform/storage/Secret.h"

namespace core {
namespace {

storage::Preferences& store()
{
    return storage::Preferences::instance();
}

constexpr auto Password = "password";
constexpr auto SealedPassword = "password_sealed";

/// The stored form of fields that hold a password: the password sealed, never in the clear.
json::Value sealed(json::Value fields)
{
    if (const json::Value* password = json::member(fields, Password)) {
        // For example, {"name": "a", "password": "x"} keeps "name", loses "password" and gains the
        // sealed text under "password_sealed". Fields without a password are stored unchanged.
        fields[SealedPassword] = storage::Secret::seal(json::toText(*password)).toStdString();
        fields.erase(Password);
    }
    return fields;
}

/// The fields as they were given; a password that cannot be opened reads as absent.
json::Value unsealed(json::Value fields)
{
    if (const json::Value* password = json::member(fields, SealedPassword)) {
        if (const auto plain = storage::Secret::open(json::toText(*password)))
            fields[Password] = plain->toStdString();
        // Removed even when the password could not be opened, so the sealed text does not reach
        // the caller.
        fields.erase(SealedPassword);
    }
    return fields;
}

} // namespace

UserActivity& UserActivity::getInstance()
{
    return base::instance<UserActivity>();
}

CustomerChanges& CustomerChanges::instance()
{
    return base::instance<CustomerChanges>();
}

// The template can be defined in this file because it is private and used only here. An absent or
// cleared record gives null.
template <class T>
std::shared_ptr<T> UserActivity::record(const char* key) const
{
    const json::Value stored = store().value(key);
    if (!stored.is_object())
        return nullptr;
    const json::Value fields = unsealed(stored);
    return model::make<T>(&fields);
}

void UserActivity::saveRecord(const char* key, const model::Record* record)
{
    store().setValue(key, record ? sealed(record->toJson()) : json::Value());
}

int UserActivity::integer(const char* key, int absent) const
{
    const json::Value stored = store().value(key);
    // Text such as "2" or a floating-point 2.0 is not an integer here and gives `absent`.
    return stored.is_number_integer() ? stored.get<int>() : absent;
}

void UserActivity::saveCustomer(const model::Customer* customer)
{
    saveRecord(CUSTOMER, customer);
    // Emitted after the store is written, so that a listener calling getCustomer() at once gets
    // the new state. It also goes out when null clears the customer.
    emit CustomerChanges::instance().customerChanged();
}

std::shared_ptr<model::Customer> UserActivity::getCustomer() const
{
    return record<model::Customer>(CUSTOMER);
}

void UserActivity::saveAudioClickPref(bool on)
{
    store().setValue(AUDIO_CLICK, on);
}

bool UserActivity::getAudioClickPref() const
{
    const json::Value stored = store().value(AUDIO_CLICK);
    // Clicks are on until a boolean has been saved.
    return stored.is_boolean() ? stored.get<bool>() : true;
}

void UserActivity::saveMirunUserFields(const json::Value& fields)
{
    // Anything but an object clears the account; saveMirunUser() relies on this when it passes a
    // null value for a null user.
    store().setValue(MIRUN_USER, fields.is_object() ? sealed(fields) : json::Value());
}

json::Value UserActivity::getMirunUserFields() const
{
    const json::Value stored = store().value(MIRUN_USER);
    return stored.is_object() ? unsealed(stored) : json::Value();
}

void UserActivity::saveMirunUser(const messenger::FriendModel* user)
{
    saveMirunUserFields(user ? user->toJson() : json::Value());
}

std::shared_ptr<messenger::FriendModel> UserActivity::getMirunUser() const
{
    const json::Value fields = getMirunUserFields();
    if (!fields.is_object())
        return nullptr;
    auto user = std::make_shared<messenger::FriendModel>();
    user->setViewValuesFromObject(fields);
    return user;
}

void UserActivity::saveMobileId(const QString& mobileId)
{
    // An empty id is written as null, the same mark a cleared record leaves, not as empty text.
    store().setValue(MOBILE_ID, mobileId.isEmpty() ? json::Value() : json::Value(mobileId.toStdString()));
}

QString UserActivity::getMobileId() const
{
    return json::toText(store().value(MOBILE_ID));
}

void UserActivity::saveLastViewed(const model::Channel* channel)
{
    saveRecord(LAST_VIEWED, channel);
}

std::shared_ptr<model::Channel> UserActivity::getLastViewed() const
{
    return record<model::Channel>(LAST_VIEWED);
}

void UserActivity::saveLastProgram(const model::Program* program)
{
    saveRecord(LAST_PROGRAM, program);
}

std::shared_ptr<model::Program> UserActivity::getLastProgram() const
{
    return record<model::Program>(LAST_PROGRAM);
}

void UserActivity::saveLowPower(int lowPower)
{
    store().setValue(LOW_POWER, lowPower);
}

int UserActivity::getLowPower() const
{
    // A saved 0 and a value never saved read alike; the same holds for the font and icon sizes.
    return integer(LOW_POWER, 0);
}

void UserActivity::saveFontSize(int size)
{
    store().setValue(FONT_SIZE, size);
}

int UserActivity::getFontSize() const
{
    return integer(FONT_SIZE, 0);
}

void UserActivity::saveIconSize(int size)
{
    store().setValue(ICON_SIZE, size);
}

int UserActivity::getIconSize() const
{
    return integer(ICON_SIZE, 0);
}

} // namespace core
