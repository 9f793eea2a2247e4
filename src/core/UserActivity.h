#pragma once

#include "messenger/models/FriendModel.h"
#include "model/Channel.h"
#include "model/Customer.h"
#include "model/Program.h"
#include "platform/base/Instance.h"

#include <memory>

namespace core {

/// What the client remembers between runs: the customer, the last channel and programme, the display and sound
/// preferences. Every read goes to the store and returns a fresh record; every save reaches the disk at once.
/// The two passwords are kept sealed.
class UserActivity {
public:
    static constexpr auto CUSTOMER = "zelvo-customer";
    static constexpr auto MIRUN_USER = "zelvo-mirun-user";
    static constexpr auto MOBILE_ID = "zelvo-mobileId";
    static constexpr auto LAST_VIEWED = "zelvo-lastviewed";
    static constexpr auto LAST_PROGRAM = "zelvo-lastprogram";
    static constexpr auto LOW_POWER = "zelvo-lowpower";
    static constexpr auto FONT_SIZE = "zelvo-fontsize";
    static constexpr auto ICON_SIZE = "zelvo-iconsize";
    static constexpr auto AUDIO_CLICK = "zelvo-audio-click";

    static UserActivity& getInstance();

    void saveCustomer(const model::Customer* customer);
    std::shared_ptr<model::Customer> getCustomer() const;

    void saveAudioClickPref(bool on);
    bool getAudioClickPref() const;

    /// The messenger account's stored fields, with its password unsealed; null when none is stored.
    void saveMirunUserFields(const json::Value& fields);
    json::Value getMirunUserFields() const;
    /// The messenger account, kept with its password sealed; null clears it. Each read is a new record.
    void saveMirunUser(const messenger::FriendModel* user);
    std::shared_ptr<messenger::FriendModel> getMirunUser() const;

    void saveMobileId(const QString& mobileId);
    QString getMobileId() const;

    void saveLastViewed(const model::Channel* channel);
    std::shared_ptr<model::Channel> getLastViewed() const;

    void saveLastProgram(const model::Program* program);
    std::shared_ptr<model::Program> getLastProgram() const;

    void saveLowPower(int lowPower);
    int getLowPower() const;

    void saveFontSize(int size);
    int getFontSize() const;

    void saveIconSize(int size);
    int getIconSize() const;

private:
    friend UserActivity& base::instance<UserActivity>();
    UserActivity() = default;

    template <class T>
    std::shared_ptr<T> record(const char* key) const;
    void saveRecord(const char* key, const model::Record* record);
    int integer(const char* key, int absent) const;
};

} // namespace core
