import QtQuick
import QtQuick.Layouts
import ui
import component

AccountDialogFrame {
    id: layout

    required property LoginDialog screen

    cardWidth: 26 * Theme.fontSize
    title: layout.screen.currentState === "edit_profile" ? qsTrId("acc_title_relogin") : qsTrId("acc_title_login")
    subtitle: qsTrId("acc_sub_small_login")

    IconButton {
        parent: layout.card
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        control: layout.screen.btnClose
        glyph: Icons.close
        backed: false
    }

    AccountMessage { control: layout.screen.message }

    EntryField { control: layout.screen.email; caption: qsTrId("acc_email") }
    EntryField { control: layout.screen.password; caption: qsTrId("acc_password") }

    TextButton {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing
        control: layout.screen.btnLogin
        text: qsTrId("acc_sign_in")
    }
}
