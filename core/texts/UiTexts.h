#ifndef VANTREL_TEXTS_UI_TEXTS_H
#define VANTREL_TEXTS_UI_TEXTS_H

/* Every text that the user reads, once, in UTF-8, for every program: plain
   macros, so that the resource scripts take them too. A "&" marks the
   access key of a menu item. */

/* The program's name: the title of its error boxes, and its version record. */
#define VANTREL_TEXT_TITLE "Vantrel"
/* The tray icon's hint until the date replaces it, and the caption of the
   box that refuses a second copy. */
#define VANTREL_TEXT_SHORT_TITLE "zuzo_2"
#define VANTREL_TEXT_SECOND_COPY "Vantrelは多重起動できません"

/* The menu of the digits and of the tray icon. */
#define VANTREL_TEXT_MENU_PREFERENCES "Preferences(&P)"
#define VANTREL_TEXT_MENU_QUIT "Quit(&Q)"
#define VANTREL_TEXT_MENU_ABOUT "About(&A)"

/* The Preferences dialog. */
#define VANTREL_TEXT_PREF_CAPTION "Preferences"
#define VANTREL_TEXT_PREF_FORMAT "表示方法："
#define VANTREL_TEXT_PREF_12_HOURS "12時間"
#define VANTREL_TEXT_PREF_24_HOURS "24時間"
#define VANTREL_TEXT_PREF_FONT "フォント："
#define VANTREL_TEXT_PREF_COLOR "カラー："
#define VANTREL_TEXT_PREF_SIZE "サイズ："
#define VANTREL_TEXT_PREF_STYLE "スタイル："
#define VANTREL_TEXT_PREF_BOLD "ボールド"
#define VANTREL_TEXT_PREF_UNDERLINE "アンダーライン"
#define VANTREL_TEXT_PREF_APPLY "更新"
#define VANTREL_TEXT_PREF_CANCEL "Cancel"
#define VANTREL_TEXT_PREF_OK "Ok"
/* What the preview beside the open face list shows in each face. */
#define VANTREL_TEXT_FONT_SAMPLE "Abcde"

/* The About dialog; the maker's texts are in the version record too. */
#define VANTREL_TEXT_ABOUT_CAPTION "Vantrelのバージョン情報"
#define VANTREL_TEXT_ABOUT_TITLE "Vantrel Version"
#define VANTREL_TEXT_ABOUT_OK "OK"
#define VANTREL_COPYRIGHT "Copyright (C) 2026 quorvane"
/* The maker's own address (a reserved test domain); the link's visible text
   and its target. */
#define VANTREL_WEB_ADDRESS "https://quorvane.test/"

/* Error messages, after the path of the settings file and after the quoted
   text that is no integer. */
#define VANTREL_TEXT_CANNOT_WRITE " に書き込めません"
#define VANTREL_TEXT_NOT_AN_INTEGER " は整数ではありません"
/* Added to the first when the settings file's folder takes no new file: the
   user's local application data folder goes between the two. */
#define VANTREL_TEXT_FOLDER_CLOSED_BEFORE \
  ".\nこのフォルダーには書き込めないため、設定を残すには Vantrel.exe を書き込めるフォルダー ("
#define VANTREL_TEXT_FOLDER_CLOSED_AFTER "\\Programs など) に移してください"

#endif
