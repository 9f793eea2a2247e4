import QtQuick
import ui
import component.skins
import skins as Other
import kittest

Column {
    id: layout

    required property Looks screen

    spacing: 8

    ButtonSkin { control: layout.screen.btnShort }
    Other.ButtonSkin { control: layout.screen.btnOther }
    TextInputSkin { control: layout.screen.txtPlain }
    TextInputCommentSkin { control: layout.screen.txtComment }
    TextInputSearchSkin { control: layout.screen.txtSearch }
    VirtualKeyboardButtonSkin { control: layout.screen.keyA }
    VirtualKeyboardButtonSkin { control: layout.screen.keySend; glyph: Icons.send; width: 160 }
}
