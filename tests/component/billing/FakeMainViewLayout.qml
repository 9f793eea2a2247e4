import QtQuick
import billingtest

Item {
    required property FakeMainView screen
}
