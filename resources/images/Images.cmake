# SPDX-FileCopyrightText: 2026 The Wendlebrook developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The application's images, by the names the code asks for. Icons are drawn from the Material
# Design Icons set (installed by scripts/setup) into small templates; the rest are drawn by hand
# in drawn/. The result is the resource folder /images: ":/images/<name>.svg".
#
# Each entry: "<name>|<template>|<icon>|<icon colour>|<background>[|<badge icon>]".

set(_accent "#2F6BFF")
set(_accentSoft "#E6EEFF")
set(_text "#1B1F2A")
set(_grey "#9AA3B2")
set(_white "#FFFFFF")
set(_red "#FF3B30")

set(wendlebrook_icon_images
    # The application's own icon, also installed for the desktop.
    "AppIcon/wendlebrook|tile|bluetooth-audio|${_white}|${_accent}"
    # Tab bar items, tinted when drawn.
    "TabBar/scaner|glyph|radar|${_text}|"
    "TabBar/map|glyph|map-outline|${_text}|"
    "TabBar/test|glyph|speaker|${_text}|"
    "TabBar/settings|glyph|cog-outline|${_text}|"
    # Device kinds in lists.
    "BluetoothIcons/bluetooth|tile|bluetooth|${_accent}|${_accentSoft}"
    "BluetoothIcons/headphones|tile|headphones|${_accent}|${_accentSoft}"
    "BluetoothIcons/laptops|tile|laptop|${_accent}|${_accentSoft}"
    "BluetoothIcons/pads|tile|tablet|${_accent}|${_accentSoft}"
    "BluetoothIcons/pens|tile|pencil|${_accent}|${_accentSoft}"
    "BluetoothIcons/phones|tile|cellphone|${_accent}|${_accentSoft}"
    "BluetoothIcons/pods|tile|earbuds|${_accent}|${_accentSoft}"
    "BluetoothIcons/speakers|tile|speaker|${_accent}|${_accentSoft}"
    "BluetoothIcons/tags|tile|tag-outline|${_accent}|${_accentSoft}"
    "BluetoothIcons/tv|tile|television|${_accent}|${_accentSoft}"
    "BluetoothIcons/watches|tile|watch|${_accent}|${_accentSoft}"
    # Device kinds on the map.
    "Map/mapBluetooth|pin|bluetooth|${_accent}|${_accent}"
    "Map/mapHeadphones|pin|headphones|${_accent}|${_accent}"
    "Map/mapLaptop|pin|laptop|${_accent}|${_accent}"
    "Map/mapPad|pin|tablet|${_accent}|${_accent}"
    "Map/mapPencil|pin|pencil|${_accent}|${_accent}"
    "Map/mapPhone|pin|cellphone|${_accent}|${_accent}"
    "Map/mapPods|pin|earbuds|${_accent}|${_accent}"
    "Map/mapSpeaker|pin|speaker|${_accent}|${_accent}"
    "Map/mapTV|pin|television|${_accent}|${_accent}"
    "Map/mapTag|pin|tag-outline|${_accent}|${_accent}"
    "Map/mapWatch|pin|watch|${_accent}|${_accent}"
    "Map/tutorialPin|pin|headphones|${_accent}|${_accent}"
    "Map/chevroneDown|glyph|chevron-down|${_text}|"
    "Map/chevroneUp|glyph|chevron-up|${_text}|"
    "Map/location|round|crosshairs-gps|${_accent}|${_white}"
    # Find screen.
    "Scanner/soundButton|round|volume-high|${_accent}|${_white}"
    "Scanner/soundButtonOn|round|volume-high|${_white}|${_accent}"
    "Scanner/infoButton|round|information-variant|${_accent}|${_white}"
    "Scanner/fav|glyph|heart-outline|${_accent}|"
    "Scanner/favPressed|glyph|heart|${_accent}|"
    "Scanner/spinner|glyph|loading|${_accent}|"
    # Settings.
    "Settings/back|glyph|chevron-left|${_text}|"
    "Settings/chevron|glyph|chevron-right|${_grey}|"
    "Settings/distance|tile|ruler|${_accent}|${_accentSoft}"
    "Settings/leftBehind|tile|bell-ring-outline|${_accent}|${_accentSoft}"
    "Settings/faq|tile|frequently-asked-questions|${_accent}|${_accentSoft}"
    "Settings/mail|tile|email-outline|${_accent}|${_accentSoft}"
    "Settings/privacyTerms|tile|shield-lock-outline|${_accent}|${_accentSoft}"
    "Settings/rate|tile|star-outline|${_accent}|${_accentSoft}"
    "Settings/share|tile|share-variant|${_accent}|${_accentSoft}"
    "Settings/checkmark|glyph|check|${_accent}|"
    "Settings/pageUnavailable|glyph|web-off|${_grey}|"
    "Settings/rename|glyph|pencil-outline|${_accent}|"
    "Settings/remove|glyph|trash-can-outline|${_red}|"
    # Speaker test.
    "Test/plus|round|plus|${_white}|${_accent}"
    "Test/minus|round|minus|${_white}|${_accent}"
    "Test/airPlayImage|glyph|cast-audio|${_accent}|"
    # Onboarding pictures.
    "Onboarding/first|illustration|headphones|${_white}||magnify"
    "Onboarding/second|illustration|radar|${_white}||bluetooth"
    "Onboarding/third|illustration|map-marker-radius|${_white}||map-outline"
)

set(wendlebrook_drawn_images
    Onboarding/background
    Scanner/detailsBackgroundImage
    Scanner/blue_circle
    Scanner/distanceBacground
    Map/tutorialBackground
    Map/tutorialLabel
    Map/tutorialTriagle
)

set(_mdi "${PROJECT_SOURCE_DIR}/third_party/mdi/node_modules/@mdi/svg")
if(NOT EXISTS "${_mdi}/svg")
    message(FATAL_ERROR "The icon set is missing from ${_mdi}: run scripts/setup first.")
endif()

function(_wendlebrook_icon_path icon out)
    file(READ "${_mdi}/svg/${icon}.svg" svg)
    if(NOT svg MATCHES " d=\"([^\"]+)\"")
        message(FATAL_ERROR "No path in the icon ${icon}")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

set(_images_dir "${CMAKE_CURRENT_BINARY_DIR}/images")
set(wendlebrook_image_files "")
foreach(entry IN LISTS wendlebrook_icon_images)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 template)
    list(GET fields 2 icon)
    list(GET fields 3 ICON_COLOR)
    list(GET fields 4 BACKGROUND)
    _wendlebrook_icon_path(${icon} ICON_PATH)
    list(LENGTH fields count)
    if(count GREATER 5)
        list(GET fields 5 badge)
        _wendlebrook_icon_path(${badge} BADGE_PATH)
    endif()
    configure_file("${CMAKE_CURRENT_LIST_DIR}/templates/${template}.svg.in"
                   "${_images_dir}/${name}.svg" @ONLY)
    list(APPEND wendlebrook_image_files "${_images_dir}/${name}.svg")
endforeach()
foreach(name IN LISTS wendlebrook_drawn_images)
    configure_file("${CMAKE_CURRENT_LIST_DIR}/drawn/${name}.svg" "${_images_dir}/${name}.svg"
                   COPYONLY)
    list(APPEND wendlebrook_image_files "${_images_dir}/${name}.svg")
endforeach()
configure_file("${_mdi}/LICENSE" "${_images_dir}/LICENSE-MaterialDesignIcons" COPYONLY)
list(APPEND wendlebrook_image_files "${_images_dir}/LICENSE-MaterialDesignIcons")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${_mdi}/package.json")
