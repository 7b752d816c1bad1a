// The terminfo side of the screen encoder: the entry's strings and tparm.
// term.h names every capability as a macro, so it stays in this file alone.
#include "platform/terminal/screen_encoder.h"

#include <curses.h>
#include <term.h>

namespace zelvaro {
namespace {

std::string StringOf(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

}  // namespace

TerminalStrings TerminalStrings::FromTerminfo() {
  TerminalStrings t;
  t.cup = StringOf("cup");
  t.hpa = StringOf("hpa");
  t.cuf = StringOf("cuf");
  t.clear = StringOf("clear");
  t.el = StringOf("el");
  t.rep = StringOf("rep");
  t.sgr0 = StringOf("sgr0");
  t.bold = StringOf("bold");
  t.blink = StringOf("blink");
  t.rev = StringOf("rev");
  t.smul = StringOf("smul");
  t.setaf = StringOf("setaf");
  t.setab = StringOf("setab");
  t.setf = StringOf("setf");
  t.setb = StringOf("setb");
  t.civis = StringOf("civis");
  t.cnorm = StringOf("cnorm");
  t.smam = StringOf("smam");
  t.rmam = StringOf("rmam");
  t.autoMargins = tigetflag("am") > 0;
  t.lateWrap = tigetflag("xenl") > 0;
  t.backColourErase = tigetflag("bce") > 0;
  return t;
}

TerminalStrings TerminalStrings::Named(const char* term) {
  TERMINAL* before = cur_term;
  int found = 0;
  TerminalStrings t;
  if (setupterm(term, -1, &found) == OK) t = FromTerminfo();
  TERMINAL* loaded = set_curterm(before);
  if (loaded != before) del_curterm(loaded);
  return t;
}

std::string Expand(const std::string& capability, int p1, int p2) {
  if (capability.empty()) return {};
  const char* s = tiparm(capability.c_str(), p1, p2);
  if (s == nullptr) return {};
  // Padding ($<5>, $<2*/>) is for real serial lines; a pty needs none.
  std::string out;
  for (const char* p = s; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = p + 2;
      while (*end && *end != '>') ++end;
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

}  // namespace zelvaro
