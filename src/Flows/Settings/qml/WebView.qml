// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
// The module's own type description draws a warning of the lint that is not ours to mend.
// qmllint disable import
import QtWebEngine
// qmllint enable import
import Wendlebrook

// One web page. A spinner turns while it loads; a page that cannot be shown gives way to a
// message that says so, with a button to try again. Links that leave the page's site are the
// controller's to open elsewhere or refuse.
Rectangle {
    id: screen

    required property WebViewController controller
    required property Navigation navigation

    color: Style.backgroundColor

    WebEngineView {
        id: webView
        objectName: "webView"
        anchors.fill: parent
        visible: screen.controller.state === WebViewController.Loaded
        url: screen.controller.url

        // The controller decides where the page may go; the view only does as told.
        onNavigationRequested: (request) => {
            const linkClicked =
                request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation
            if (screen.controller.navigationRequested(request.url, request.isMainFrame, linkClicked))
                request.accept()
            else
                request.reject()
        }
        onNewWindowRequested: (request) => {
            screen.controller.newWindowRequested(request.requestedUrl, request.userInitiated)
        }

        // A page gets nothing of the desktop's: no permission, file, download, dialog or menu of
        // the engine's own, which would speak for the application.
        onFeaturePermissionRequested: (securityOrigin, feature) => {
            webView.grantFeaturePermission(securityOrigin, feature, false)
        }
        onFileDialogRequested: (request) => {
            request.accepted = true
            request.dialogReject()
        }
        onJavaScriptDialogRequested: (request) => {
            request.accepted = true
            request.dialogReject()
        }
        onColorDialogRequested: (request) => {
            request.accepted = true
            request.dialogReject()
        }
        onAuthenticationDialogRequested: (request) => {
            request.accepted = true
            request.dialogReject()
        }
        onContextMenuRequested: (request) => {
            request.accepted = true
        }
        onFullScreenRequested: (request) => request.reject()
        onRegisterProtocolHandlerRequested: (request) => request.reject()
        onSelectClientCertificate: (selection) => selection.selectNone()

        onLoadingChanged: (loadingInfo) => {
            if (loadingInfo.status === WebEngineLoadingInfo.LoadStartedStatus) {
                screen.controller.pageLoadStarted(loadingInfo.url)
            } else if (loadingInfo.status === WebEngineLoadingInfo.LoadSucceededStatus
                       || loadingInfo.status === WebEngineLoadingInfo.LoadFailedStatus) {
                const answered = loadingInfo.errorDomain === WebEngineLoadingInfo.HttpStatusCodeDomain
                screen.controller.pageLoadFinished(
                    loadingInfo.status === WebEngineLoadingInfo.LoadSucceededStatus,
                    answered ? loadingInfo.errorCode : 0)
            }
        }
    }

    Connections {
        target: webView.profile
        function onDownloadRequested(download) {
            download.cancel()
        }
    }

    // Only the user's own presses let a link leave the page's site.
    UserPresses {
        target: webView
        onPressed: screen.controller.userPressed()
    }

    Connections {
        target: screen.controller
        function onStopRequested() {
            webView.stop()
        }
        function onReloadRequested() {
            if (webView.url === screen.controller.url)
                webView.reload()
            else
                webView.url = screen.controller.url
        }
    }

    ActivityIndicator {
        id: spinner
        objectName: "webSpinner"
        anchors.centerIn: parent
        width: 40
        height: 40
        visible: screen.controller.state === WebViewController.Loading
        running: screen.navigation.animationsEnabled
        Accessible.role: Accessible.Indicator
        Accessible.name: qsTrId("web.loading")
    }

    Column {
        id: failure
        objectName: "webFailure"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: 32; rightMargin: 32 }
        spacing: 12
        visible: screen.controller.state === WebViewController.Failed

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            sourceSize.width: 56
            sourceSize.height: 56
            source: screen.controller.unavailableImage
        }
        Text {
            width: parent.width
            text: screen.controller.failureTitle
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font: Style.semibold(20)
            color: Style.mainTextColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: screen.controller.failureMessage
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font: Style.regular(16)
            color: Style.detailsTextColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item {
            width: parent.width
            height: 12
        }
        Buttons {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: screen.controller.canRetry
            width: 200
            height: 52
            buttonStyle: ButtonStyle.Filled
            cornerRadius: 4
            text: screen.controller.retryTitle
            onClicked: screen.controller.retry()
        }
    }

    LeftEdgeSwipe {
        onSwiped: screen.controller.swipeBack()
    }
}
