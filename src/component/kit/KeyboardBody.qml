pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component
import component.skins

// What both keyboards show: a backdrop over the owner, whose tap is Done, and the key panel along the bottom: the
// text line (with Send on the chat keyboard), the pinyin candidates while composing, the key rows of the page,
// and the bottom row.
Item {
    id: body

    required property Keyboard keyboard
    property Button sendKey: null

    // Ten keys fill a row at any width. A key is as tall as the keyboard's own measure allows within a finger's
    // reach, and shorter only when the six rows of the pinyin page would not otherwise fit below the room that
    // the field being typed into keeps above them.
    readonly property int keyWidth: Math.floor(width / 10)
    readonly property int keyHeight: Math.min(Math.max(Theme.minimumTouch,
                                                       Math.min(keyboard.buttonHeight, Theme.touchTarget + 12)),
                                              Math.floor((height - fieldRoom - 2 * Theme.spacing) / 6))
    readonly property int fieldRoom: Theme.minimumTouch + Theme.spacing

    MouseArea {
        objectName: "backdrop"
        anchors.fill: parent
        onClicked: body.keyboard.done()
    }

    Reveal {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: panel.height
        shown: body.keyboard.isOpen
        edge: Qt.BottomEdge

        Rectangle {
            id: panel
            objectName: "keyPanel"
            width: parent.width
            height: rows.implicitHeight + 2 * Theme.spacing
            color: Theme.panel
            border.color: Theme.stroke

            // Taps between the keys stay on the panel.
            MouseArea { anchors.fill: parent }

            ColumnLayout {
                id: rows
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.spacing }
                width: Math.min(parent.width, 10 * body.keyWidth)
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: body.keyHeight
                    spacing: 0
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.margins: 3
                        radius: Theme.radiusSmall
                        color: Theme.surface
                        border.color: body.keyboard.textInput.focused ? Theme.accent : Theme.stroke
                        TextLine {
                            id: line
                            control: body.keyboard.textInput
                            anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
                        }
                        Text {
                            anchors.fill: line
                            visible: line.text === ""
                            verticalAlignment: Text.AlignVCenter
                            text: qsTrId("kb_prompt")
                            textFormat: Text.PlainText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLarge
                            color: Theme.textDisabled
                        }
                    }
                    // The chat keyboard's Send key; the form keyboard has none.
                    Repeater {
                        model: body.sendKey ? [body.sendKey] : []
                        VirtualKeyboardButtonSkin {
                            required property Button modelData
                            control: modelData
                            strong: true
                            glyph: Icons.send
                            text: qsTrId("kb_send")
                            Layout.preferredWidth: 2 * body.keyWidth
                            Layout.fillHeight: true
                        }
                    }
                }

                RowLayout {
                    objectName: body.keyboard.candidateBar.objectName
                    visible: body.keyboard.candidateBar.visible
                    Layout.fillWidth: true
                    Layout.preferredHeight: body.keyHeight
                    spacing: 0
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.charId
                        enabled: false
                        opacity: 1
                        Layout.preferredWidth: 2 * body.keyWidth
                        Layout.fillHeight: true
                        background: Item {}
                        contentItem: Text {
                            text: body.keyboard.charId.label !== "" ? body.keyboard.charId.label : qsTrId("kb_pinyin")
                            textFormat: Text.PlainText
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideLeft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLarge
                            color: body.keyboard.charId.label !== "" ? Theme.accent : Theme.textDisabled
                        }
                    }
                    Repeater {
                        model: body.keyboard.candidates
                        VirtualKeyboardButtonSkin {
                            required property Button modelData
                            control: modelData
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                        }
                    }
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnPrevPage
                        glyph: Icons.previous
                        Layout.preferredWidth: body.keyWidth
                        Layout.fillHeight: true
                    }
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnNextPage
                        glyph: Icons.next
                        Layout.preferredWidth: body.keyWidth
                        Layout.fillHeight: true
                    }
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0
                    Repeater {
                        model: body.keyboard.keyRow1
                        VirtualKeyboardButtonSkin {
                            required property Button modelData
                            control: modelData
                            Layout.preferredWidth: body.keyWidth
                            Layout.preferredHeight: body.keyHeight
                        }
                    }
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0
                    Repeater {
                        model: body.keyboard.keyRow2
                        VirtualKeyboardButtonSkin {
                            required property Button modelData
                            control: modelData
                            Layout.preferredWidth: body.keyWidth
                            Layout.preferredHeight: body.keyHeight
                        }
                    }
                }

                // The digits page's Delete, under the end of the digits that it follows.
                VirtualKeyboardButtonSkin {
                    control: body.keyboard.btnNumberDelete
                    glyph: Icons.backspace
                    Layout.alignment: Qt.AlignRight
                    Layout.preferredWidth: 2 * body.keyWidth
                    Layout.preferredHeight: body.keyHeight
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnShift
                        glyph: Icons.shift
                        Layout.preferredWidth: 1.5 * body.keyWidth
                        Layout.preferredHeight: body.keyHeight
                    }
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnSymbolToggle
                        Layout.preferredWidth: 1.5 * body.keyWidth
                        Layout.preferredHeight: body.keyHeight
                    }
                    Repeater {
                        model: body.keyboard.keyRow3
                        VirtualKeyboardButtonSkin {
                            required property Button modelData
                            control: modelData
                            Layout.preferredWidth: body.keyWidth
                            Layout.preferredHeight: body.keyHeight
                        }
                    }
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnDelete
                        glyph: Icons.backspace
                        Layout.preferredWidth: 1.5 * body.keyWidth
                        Layout.preferredHeight: body.keyHeight
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: body.keyHeight
                    spacing: 0
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnSymbols
                        Layout.preferredWidth: 1.5 * body.keyWidth
                        Layout.fillHeight: true
                    }
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnLetters
                        Layout.preferredWidth: 1.5 * body.keyWidth
                        Layout.fillHeight: true
                    }
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnPinyin
                        Layout.preferredWidth: body.keyWidth
                        Layout.fillHeight: true
                    }
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnDirect
                        Layout.preferredWidth: body.keyWidth
                        Layout.fillHeight: true
                    }
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnSpace
                        text: qsTrId("kb_space")
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                    VirtualKeyboardButtonSkin {
                        control: body.keyboard.btnDone
                        strong: true
                        glyph: Icons.check
                        text: qsTrId("kb_done")
                        Layout.preferredWidth: 2 * body.keyWidth
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }
}
