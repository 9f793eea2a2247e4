pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

ListPage {
    id: layout

    required property TransactionHistoryForm screen

    title: qsTrId("acc_transactions")

    ListLook {
        anchors.fill: parent
        control: layout.screen.summaryTransactionList
        delegate: ListRow {
            id: row
            objectName: "row" + index
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
                spacing: Theme.spacingLarge
                Text {
                    objectName: "rowNumber"
                    Layout.preferredWidth: 2 * Theme.fontSize
                    text: row.index + 1
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    color: Theme.textSecondary
                }
                Text {
                    objectName: "month"
                    Layout.fillWidth: true
                    text: row.item.month ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    color: Theme.text
                }
                Text {
                    objectName: "price"
                    text: row.item.price ?? ""
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.stroke
            }
        }
    }
    ListEmptyNote {
        anchors.centerIn: parent
        width: parent.width * 0.8
        control: layout.screen.emptyNote
        text: qsTrId("acc_no_transactions")
    }
}
