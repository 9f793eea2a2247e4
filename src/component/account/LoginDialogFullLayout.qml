import QtQuick
import QtQuick.Layouts
import ui
import component

AccountDialogFrame {
    id: layout

    required property LoginDialogFull screen
    readonly property string state_: screen.currentState

    title: state_ === "signup" ? qsTrId("acc_title_signup")
         : state_ === "forget_password" ? qsTrId("acc_title_forget")
         : state_ === "edit_profile" ? qsTrId("acc_title_edit")
         : state_ === "profile" ? qsTrId("acc_title_profile") : qsTrId("acc_title_login")
    subtitle: state_ === "signup" ? qsTrId("acc_sub_signup")
            : state_ === "forget_password" ? qsTrId("acc_sub_forget")
            : state_ === "login" ? qsTrId("acc_sub_login") : ""

    Connections {
        target: layout.screen
        function onWarningShown() { layout.showTop() }
    }

    AccountMessage { control: layout.screen.message }

    LabelLook {
        Layout.fillWidth: true
        control: layout.screen.profileName
        font.pixelSize: Theme.fontLarge
        font.weight: Font.DemiBold
    }
    LabelLook {
        Layout.fillWidth: true
        control: layout.screen.profileEmail
        color: Theme.textSecondary
    }

    AccountField { control: layout.screen.email; caption: qsTrId("acc_email") }
    AccountField { control: layout.screen.customerName; caption: qsTrId("acc_name") }
    TextButton {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacing
        control: layout.screen.btnUpdateProfile
        kind: "tonal"
        text: qsTrId("acc_save_name")
    }
    AccountField { control: layout.screen.oldPassword; caption: qsTrId("acc_old_password") }
    AccountField {
        control: layout.screen.password
        caption: layout.state_ === "edit_profile" ? qsTrId("acc_new_password") : qsTrId("acc_password")
    }
    AccountField {
        control: layout.screen.repassword
        caption: layout.state_ === "edit_profile" ? qsTrId("acc_retype_new_password") : qsTrId("acc_retype_password")
    }

    TextButton {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        control: layout.screen.btn_submit
        text: layout.state_ === "signup" ? qsTrId("acc_create_account")
            : layout.state_ === "forget_password" ? qsTrId("acc_send_reset") : qsTrId("acc_sign_in")
    }
    TextButton {
        Layout.fillWidth: true
        control: layout.screen.btnResendVerification
        kind: "tonal"
        text: qsTrId("acc_resend_verification")
    }
    TextButton {
        Layout.fillWidth: true
        control: layout.screen.btnChangePassword
        kind: "tonal"
        text: qsTrId("acc_change_password")
    }
    TextButton {
        Layout.fillWidth: true
        control: layout.screen.btnEditProfile
        text: qsTrId("acc_edit_profile")
    }

    // The links wrap onto a second line where the card is too narrow for them side by side.
    Flow {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingSmall
        spacing: Theme.spacing
        TextButton {
            control: layout.screen.btnToForgetPassword
            kind: "link"
            text: qsTrId("acc_forgot_password")
        }
        TextButton {
            control: layout.screen.btnToSignup
            kind: "link"
            text: qsTrId("acc_to_signup")
        }
        TextButton {
            control: layout.screen.btnBackToLogin
            kind: "link"
            text: qsTrId("acc_back_to_login")
        }
        TextButton {
            control: layout.screen.btnLogout
            kind: "link"
            text: qsTrId("acc_logout")
        }
    }
}
