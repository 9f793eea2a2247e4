import QtQuick
import ui

PushButtonSkin { picture: Icons.stop; primary: false }
