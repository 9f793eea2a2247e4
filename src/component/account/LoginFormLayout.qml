import QtQuick
import QtQuick.Layouts
import ui
import component

AccountPage {
    id: layout

    required property LoginForm screen
    readonly property string state_: screen.currentState

    title: state_ === "signup" ? qsTrId("acc_title_signup")
         : state_ === "forget_password" ? qsTrId("acc_title_forget")
         : state_ === "resend_activation" ? qsTrId("acc_title_resend")
         : state_ === "edit_profile" ? qsTrId("acc_title_edit")
         : state_ === "profile" ? qsTrId("acc_title_profile") : qsTrId("acc_title_login")

    AccountMessage { control: layout.screen.message }

    RowLayout {
        Layout.fillWidth: true
        visible: layout.screen.profileName.visible
        spacing: Theme.spacingLarge
        Rectangle {
            implicitWidth: 2 * Theme.touchTarget
            implicitHeight: implicitWidth
            radius: width / 2
            color: Theme.surfaceRaised
            Icon {
                anchors.centerIn: parent
                glyph: Icons.accountCircle
                font.pixelSize: parent.width * 0.7
                color: Theme.textSecondary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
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
            LabelLook {
                Layout.fillWidth: true
                control: layout.screen.profileMobile
                color: Theme.textSecondary
            }
        }
    }

    AccountField { control: layout.screen.email; caption: qsTrId("acc_email") }
    AccountField { control: layout.screen.customerName; caption: qsTrId("acc_name") }
    AccountField { control: layout.screen.mobileNo; caption: qsTrId("acc_mobile") }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        spacing: Theme.spacing
        visible: layout.screen.btnSave.visible
        TextButton {
            Layout.fillWidth: true
            control: layout.screen.btnSave
            text: qsTrId("acc_save_profile")
        }
        TextButton {
            control: layout.screen.btnCancel
            kind: "tonal"
            text: qsTrId("kit_cancel")
        }
    }

    // The password block of the profile editor.
    Rectangle {
        objectName: layout.screen.passwordBlock.objectName
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingLarge
        visible: layout.screen.passwordBlock.visible
        implicitHeight: 1
        color: Theme.stroke
    }
    Text {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        visible: layout.screen.passwordBlock.visible
        text: qsTrId("acc_change_password")
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        font.weight: Font.DemiBold
        color: Theme.text
    }
    AccountMessage { control: layout.screen.messageChangePassword }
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
        control: layout.screen.btnChangePassword
        kind: "tonal"
        text: qsTrId("acc_change_password")
    }

    TextButton {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        control: layout.screen.btnLogin
        text: qsTrId("acc_sign_in")
    }
    TextButton {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        control: layout.screen.btn_submit
        text: layout.state_ === "signup" ? qsTrId("acc_create_account")
            : layout.state_ === "forget_password" ? qsTrId("acc_send_reset") : qsTrId("acc_resend_verification")
    }

    TextButton {
        Layout.fillWidth: true
        control: layout.screen.btnEditProfile
        text: qsTrId("acc_edit_profile")
    }

    Flow {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingSmall
        spacing: Theme.spacing
        TextButton { control: layout.screen.btnToForgetPassword; kind: "link"; text: qsTrId("acc_forgot_password") }
        TextButton { control: layout.screen.btnToResendActivation; kind: "link"; text: qsTrId("acc_to_resend") }
        TextButton { control: layout.screen.btnToSignup; kind: "link"; text: qsTrId("acc_to_signup") }
        TextButton { control: layout.screen.btnBack; kind: "link"; text: qsTrId("acc_back_to_login") }
        TextButton { control: layout.screen.btnLogout; kind: "link"; text: qsTrId("acc_logout") }
    }
}
