import QtQuick

// The onboarding window's content until the guide's steps arrive.
Rectangle {
    id: root

    required property QtObject controller
    required property QtObject settings

    implicitWidth: 760
    implicitHeight: 580
    color: system.window

    SystemPalette { id: system }

    Text {
        anchors.centerIn: parent
        //% "Welcome to Orvinta"
        text: qsTrId("onboarding.window.title")
        color: system.windowText
        font.pixelSize: 28
        font.weight: Font.DemiBold
    }
}
