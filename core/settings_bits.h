// The program options, the confirmation switches and the date and time display rules: the bit
// sets and records that the settings store reads at start-up and most of the program consults.
#pragma once

#include "platform/win16.h"

// Program options, WIN.INI key OPTIONS (16 bits).
using OptionBits = WORD;
constexpr OptionBits OPTION_MINIMIZE_ON_RUN = 0x0001;
constexpr OptionBits OPTION_AUTO_SHOW = 0x0002;
constexpr OptionBits OPTION_AUTO_ARRANGE = 0x0004;
constexpr OptionBits OPTION_SAVE_DIRECTORY = 0x0008;
constexpr OptionBits OPTION_SAVE_FILTER = 0x0010;
constexpr OptionBits OPTION_SAVE_SORTORDER = 0x0020;
constexpr OptionBits OPTION_MENU_INFORMATION = 0x0040;
constexpr OptionBits OPTION_DRIVE_MENU = 0x0080;
constexpr OptionBits OPTION_FUNCTION_MENU = 0x0100;
constexpr OptionBits OPTION_REREAD_ALL = 0x0200;
constexpr OptionBits OPTION_FRAME_MAXIMISED = 0x4000;
// Minimize on Run, Drive Menu and Function Menu.
constexpr OptionBits OPTIONS_DEFAULT = 385;

// Confirmation switches, private key CONFIRM (16 bits).
using ConfirmBits = WORD;
constexpr ConfirmBits CONFIRM_DELETE = 0x01;
constexpr ConfirmBits CONFIRM_DIRECTORY_DELETE = 0x02;
constexpr ConfirmBits CONFIRM_REPLACE = 0x04;
constexpr ConfirmBits CONFIRM_MOUSE = 0x20;
constexpr ConfirmBits CONFIRM_DELETE_READONLY = 0x40;
constexpr ConfirmBits CONFIRMATIONS_DEFAULT = CONFIRM_REPLACE;

// The three fields a date is made of, as indices into (day, month, year).
enum DateField : BYTE { DATE_DAY = 0, DATE_MONTH = 1, DATE_YEAR = 2 };

// Date and time display rules from WIN.INI section "intl".
struct DateFormat {
    char dateSeparator = '.';
    char timeSeparator = '.';
    DateField dateOrder[3] = {DATE_DAY, DATE_MONTH, DATE_YEAR};
};

// The field order that the iDate value gives: 0 month, day, year; 1 day, month, year; 2 year,
// month, day. Other values (only an edited WIN.INI has them) give year, month, year.
void setDateOrder(DateFormat& format, UINT iDate);
