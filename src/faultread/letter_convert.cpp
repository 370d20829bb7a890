// Letter notation to strike, dip and Aki rake. A letter names a compass
// quadrant (N, E, S, W: azimuths [315, 45), [45, 135), [135, 225),
// [225, 315)). Strikes of exactly 0, 90, 180 and 270 are told apart by
// equality: along them one letter names each side and each end, and the
// two letters along the line name neither.
//
// s: right-hand-rule strike, d: dip, r: rake, all degrees.
#include "faultread/letter_convert.hpp"

#include <cmath>
#include <string>

#include "base/fixed_text.hpp"
#include "console/boxes.hpp"
#include "console/console_block.hpp"
#include "faults/letters.hpp"
#include "geometry/angles.hpp"
#include "host/fields.hpp"

namespace vuk {
namespace {

const Ident kAddh2ad{"addh2ad", " 1.3", "2018-01-18"};
const Ident kArrhft2r{"arrhft2r", " 1.2", "2012-05-04"};
const Ident kAdaft2r{"adaft2r", " 1.3", "2018-01-18"};

char first_letter(std::string_view t) { return t.empty() ? ' ' : t[0]; }

char cardinal(float azimuth) {
    FText<1> l;
    azd2cp0(l, azimuth);
    return l[1];
}

bool is_cardinal(char c) { return c == 'N' || c == 'E' || c == 'S' || c == 'W'; }
bool is_fault_type(char c) { return c == 'N' || c == 'I' || c == 'S' || c == 'D'; }

void text_line(std::string_view t) { say(iocom.IUNITOUT, t); }
void number_line(std::string_view t, float v) { say(iocom.IUNITOUT, t, ff(v, 8, 2)); }
void letter_line(std::string_view t, char c) { say(iocom.IUNITOUT, t, std::string(1, c)); }

// Cells of the closing report: numbers with one decimal, letters
// right-aligned, each in 6 characters.
std::string num_cell(float v) { return ff(v, 6, 1); }
std::string letter_cell(char c) { return std::string(5, ' ') + c; }

void report_row(std::string_view label, const std::string& in, const std::string& out) {
    wline(iocom.IUNITOUT, " | " + padded(label, 12) + " | " + padded(in, 6) + " | " + padded(out, 6) + " |");
}

void report_table_head() {
    text_line("Continuing with altered data:");
    say(iocom.IUNITOUT, rule('-', 34));
    report_row("DATA", " INPUT", "   NEW");
}

void report_table_tail() {
    say(iocom.IUNITOUT, rule('-', 34));
    errortail00();
}

// Sides of the strike line. Quadrant letter of each side for strikes on a
// cardinal direction, and the letters of the quadrants that touch an open
// sector between two of them.
struct Sides {
    char right_a, right_b;  // letters on the dip side (right-hand side)
    char end_a, end_b;      // letters at the end the strike points to
};

// For a strike exactly on a cardinal direction one letter names each side
// (right_a == right_b) and each end (end_a == end_b).
Sides sides_of(float s) {
    if (s == 0) return {'E', 'E', 'N', 'N'};
    if (s < 90) return {'E', 'S', 'N', 'E'};
    if (s == 90) return {'S', 'S', 'E', 'E'};
    if (s < 180) return {'S', 'W', 'E', 'S'};
    if (s == 180) return {'W', 'W', 'S', 'S'};
    if (s < 270) return {'W', 'N', 'S', 'W'};
    if (s == 270) return {'N', 'N', 'W', 'W'};
    return {'N', 'E', 'N', 'W'};
}

// The letter opposite to c.
char opposite(char c) { return c == 'N' ? 'S' : c == 'S' ? 'N' : c == 'E' ? 'W' : 'E'; }

}  // namespace

void addh2ad(float& strike_out, float& dip_out, int& status, float strike_in, float dip_in,
             std::string_view dip_quadrant) {
    const char given = first_letter(dip_quadrant);
    char q = given;
    status = 0;
    strike_out = strike_in;
    dip_out = dip_in;

    if (strike_out < 0 || strike_out >= 360) {
        warninghead(kAddh2ad);
        text_line("input strike out of [0,360[");
        number_line("input strike =", strike_in);
        modulr(&strike_out, &strike_in, 360.0f, 1);
        number_line("==> strike reset to :", strike_out);
        warningtail00();
    }
    if (dip_out < 0 || dip_out > 90) {
        errorhead(kAddh2ad);
        text_line("input dip out of [0,90]");
        number_line("input dip =", dip_in);
        dip_out = 90;
        number_line("==> dip reset to:", dip_out);
        errortail00();
        status = 1;
    }
    if (!is_cardinal(q)) {
        q = cardinal(strike_out + 90);
        const bool vertical = dip_out == 90;
        if (vertical) warninghead(kAddh2ad);
        else errorhead(kAddh2ad);
        text_line("incorrect dip quadrant");
        letter_line("input dip quadrant =", given);
        number_line("dip                =", dip_out);
        if (vertical) {
            number_line("strike             =", strike_out);
            letter_line(" ==> dip quadrant reset to:", q);
            warningtail00();
        } else {
            letter_line("==> dip quadrant reset to:", q);
            errortail00();
            status = 1;
        }
    }

    // A letter on the left-hand side turns the strike by 180 degrees; one
    // along a cardinal strike names neither side.
    const Sides sd = sides_of(strike_out);
    const bool right = q == sd.right_a || q == sd.right_b;
    const bool left = q == opposite(sd.right_a) || q == opposite(sd.right_b);
    if (right) {
        // the strike stands
    } else if (left) {
        const float turned = strike_out + 180;
        modulr(&strike_out, &turned, 360.0f, 1);
    } else {
        errorhead(kAddh2ad);
        text_line("inconsistent strike & dip quadrant");
        number_line("strike       =", strike_out);
        letter_line("dip quadrant =", q);
        q = sd.right_a;
        letter_line("==> dip quadrant reset to:", q);
        errortail00();
        status = 1;
    }

    if (status != 0) {
        errorhead(kAddh2ad);
        text_line("INCONSISTENT STRIKE & DIP DATA !");
        text_line("INPUT FILE REQUIRES CORRECTION");
        report_table_head();
        report_row("strike", num_cell(strike_in), num_cell(strike_out));
        report_row("dip", num_cell(dip_in), num_cell(dip_out));
        report_row("dip quadrant", letter_cell(given), letter_cell(q));
        report_table_tail();
    }
}

void arrhft2r(float& rake_out, int& status, float strike, float rake_in, std::string_view rake_quadrant,
              std::string_view fault_type) {
    const char given_q = first_letter(rake_quadrant);
    const char given_t = first_letter(fault_type);
    char q = given_q;
    char t = given_t;
    status = 0;
    rake_out = rake_in;

    if (rake_out < 0 || rake_out > 90) {
        errorhead(kArrhft2r);
        text_line("input rake out of [0,90[");
        number_line("input rake =", rake_in);
        rake_out = 0;
        number_line("==> input rake reset to:", rake_out);
        errortail00();
        status = 1;
    }
    if (!is_cardinal(q)) {
        // Taken as counted from the strike end.
        q = cardinal(strike);
        if (rake_out == 90) {
            warninghead(kArrhft2r);
            letter_line("input rake hemis =", given_q);
            number_line("rake             =", rake_out);
            number_line("strike           =", strike);
            letter_line("==> rake hemis reset to:", q);
            warningtail00();
        } else {
            errorhead(kArrhft2r);
            letter_line("input rake hemis =", given_q);
            number_line("rake             =", rake_out);
            letter_line("==> rake hemis reset to:", q);
            rake_out = 90;
            number_line("==> rake reset to :", rake_out);
            errortail00();
            status = 1;
        }
    }
    if (!is_fault_type(t)) {
        errorhead(kArrhft2r);
        letter_line("input fault type =", given_t);
        t = rake_out == 0 ? 'S' : 'I';
        letter_line("==> fault type reset to:", t);
        errortail00();
        status = 1;
    }

    // Counted from the end the strike points to: the slip points backwards
    // along the strike, a negative rake before the sense is chosen.
    const Sides sd = sides_of(strike);
    const bool strike_end = q == sd.end_a || q == sd.end_b;
    const bool other_end = q == opposite(sd.end_a) || q == opposite(sd.end_b);
    if (strike_end) {
        rake_out = -rake_out;
    } else if (!other_end) {
        errorhead(kArrhft2r);
        number_line("strike           =", strike);
        letter_line("input rake hemis =", q);
        q = opposite(sd.end_a);
        letter_line("==> rake hemis reset to:", q);
        errortail00();
        status = 1;
    }

    if (rake_out <= 0) {
        if (t == 'I' || t == 'D') rake_out += 180;
    } else if (t == 'N' || t == 'D') {
        rake_out -= 180;
    }
    if (rake_out == 0) rake_out = 0;  // no negative zero

    if (status != 0) {
        errorhead(kArrhft2r);
        text_line("INCONSISTENT SLIP DATA !");
        text_line("CASE 1: SLIP GIVEN BY RAKE");
        text_line("INPUT FILE REQUIRES CORRECTION");
        report_table_head();
        report_row("rake", num_cell(rake_in), num_cell(rake_out));
        report_row("strike", num_cell(strike), num_cell(strike));
        report_row("rake quadrant", letter_cell(given_q), letter_cell(q));
        report_row("fault type", letter_cell(given_t), letter_cell(t));
        report_table_tail();
    }
}

void adaft2r(float& rake_out, float& dip, int& status, float strike, float slip_azimuth, std::string_view fault_type) {
    const char given_t = first_letter(fault_type);
    char t = given_t;
    const float dip_in = dip;
    float az = slip_azimuth;
    status = 0;

    if (az < 0 || az >= 360) {
        warninghead(kAdaft2r);
        text_line("input slip azimuth out of [0,360[:");
        number_line("input slip azimuth =", slip_azimuth);
        modulr(&az, &slip_azimuth, 360.0f, 1);
        number_line("==> slip azimuth reset to :", az);
        warningtail00();
    }
    if (!is_fault_type(t)) {
        errorhead(kAdaft2r);
        letter_line("input fault type =", given_t);
        float back = strike + 180;
        modulr(&back, &back, 360.0f, 1);
        t = az == strike || az == back ? 'S' : 'I';
        letter_line("==> fault type reset to:", t);
        errortail00();
        status = 1;
    }
    if (dip == 90) {
        errorhead(kAdaft2r);
        number_line("fault plane dip =", dip);
        text_line("Cannot define slip by azimuth");
        text_line("if plane dip = 90");
        text_line("==> THIS DATA NEED BE ENTERED AS RAKE");
        dip = 89;
        number_line("==> dip reset to:", dip);
        errortail00();
        status = 1;
    }

    // Angle from the strike to the slip's horizontal projection, taken on
    // the dip side: d in [0, 180].
    float d = az - strike;
    moducr(&d, &d, 360.0f, 1);
    if (d < 0) d += 180;

    const auto wrong_type = [&](const char* kind, const char* must, char reset) {
        errorhead(kAdaft2r);
        number_line("input slip azimuth =", slip_azimuth);
        number_line("fault strike =", strike);
        letter_line("fault type =", t);
        text_line(kind);
        text_line(must);
        t = reset;
        letter_line("==> fault type reset to:", t);
        errortail00();
        status = 1;
    };
    if ((d == 0 || d == 180) && t != 'S' && t != 'D')
        wrong_type("strike slip movement", "fault type must be either S or D", 'S');
    else if (d == 90 && t != 'N' && t != 'I')
        wrong_type("dip slip movement", "fault type must be either N or I", 'N');

    // p = acos(cos d / sqrt(1 + (tan(dip) sin d)^2)): the angle in the plane
    // from the strike to the downward slip line. The quotient may round just
    // beyond 1 in magnitude for a slip along the strike: it is held in
    // [-1, 1] so that the limiting angle (0 or 180) comes out.
    const float dr = rad(d);
    const float tdr = std::tan(rad(dip)) * std::sin(dr);
    float c = std::cos(dr) / std::sqrt(1.0f + tdr * tdr);
    c = std::fmax(-1.0f, std::fmin(1.0f, c));
    rake_out = -deg(std::acos(c));

    if (rake_out > -90) {
        if (t == 'I' || t == 'D') rake_out += 180;
    } else if (t == 'I' || t == 'S') {
        rake_out += 180;
    }
    if (rake_out == 0) rake_out = 0;  // no negative zero

    if (status != 0) {
        errorhead(kAdaft2r);
        text_line("INCONSISTENT SLIP DATA !");
        text_line("CASE 2: SLIP GIVEN BY AZIMUTH");
        text_line("INPUT FILE REQUIRES CORRECTION");
        report_table_head();
        report_row("rake", num_cell(rake_out), num_cell(rake_out));
        report_row("slip azimuth", num_cell(slip_azimuth), num_cell(az));
        report_row("strike", num_cell(strike), num_cell(strike));
        report_row("dip", num_cell(dip_in), num_cell(dip));
        report_row("fault type", letter_cell(given_t), letter_cell(t));
        report_table_tail();
    }
}

}  // namespace vuk
