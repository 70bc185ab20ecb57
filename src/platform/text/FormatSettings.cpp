/*
 * Provides two fixed sets of settings and a process-wide choice between them. Each set is a local
 * static, built on first use and then never changed, so references to it stay valid while the
 * program runs. The choice is a bare atomic pointer, which lets threads read it without a lock.
 */
#include "platform/text/FormatSettings.h"

#include <atomic>

namespace novaprox {
namespace {

// Null means that nothing was chosen, and current() then falls back to the Brazilian set.
std::atomic<const FormatSettings*> chosenSettings = nullptr;

}  // namespace

const FormatSettings& FormatSettings::brazilian() {
    // Designated initialisers must follow the order of the fields in the struct. Fields not named
    // keep their defaults, such as "/" between date parts and two currency decimals.
    static const FormatSettings settings{
        .decimalSeparator = u',',
        .thousandSeparator = u'.',
        .shortDateFormat = "dd/MM/yyyy",
        .longDateFormat = "dd/MM/yyyy",
        .currencySymbol = "R$",
        .positiveCurrencyFormat = 2,
        .negativeCurrencyFormat = 8,
        .shortMonthNames = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"},
        .longMonthNames = {"Janeiro", "Fevereiro", "Marco", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro",
                           "Outubro", "Novembro", "Dezembro"},
        .shortDayNames = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"},
        .longDayNames = {"Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"},
    };
    return settings;
}

const FormatSettings& FormatSettings::american() {
    // The currency formats are left at 0, which stands for "$1" and "($1)".
    static const FormatSettings settings{
        .decimalSeparator = u'.',
        .thousandSeparator = u',',
        .shortDateFormat = "MM/dd/yyyy",
        .longDateFormat = "MM/dd/yyyy",
        .currencySymbol = "$",
        .shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        .longMonthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                           "October", "November", "December"},
        .shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        .longDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    };
    return settings;
}

const FormatSettings& FormatSettings::current() {
    // Loaded once into a local, so the test and the dereference see the same pointer even if
    // another thread changes the choice in between.
    const FormatSettings* chosen = chosenSettings;
    return chosen ? *chosen : brazilian();
}

void FormatSettings::setCurrent(const FormatSettings& settings) {
    // Keeps the address and makes no copy, so a temporary passed here would leave current() with a
    // dangling reference.
    chosenSettings = &settings;
}

}  // namespace novaprox
