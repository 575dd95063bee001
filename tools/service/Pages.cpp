#include "service/Pages.h"

#include "service/Failure.h"

namespace tavelo::service {
namespace {

struct Page {
    const char* name;
    const char* title;
    const char* albanian;
    const char* english;
};

constexpr Page PAGES[] = {
    {"", "Tavelo", "Ky është shërbimi vendor i Tavelos. Ai zëvendëson shërbimin e botuesit, vetëm në këtë kompjuter.",
     "This is Tavelo's local service. It stands in for the publisher's, on this computer only."},
    {"register", "Regjistrimi · Registration",
     "Shërbimi vendor nuk hap llogari të reja. Hyni me një nga llogaritë e provës që gjenden në README.",
     "The local service opens no new accounts. Sign in with one of the sample accounts that the README lists."},
    {"terms", "Kushtet e përdorimit · Terms of use",
     "Librat, njerëzit dhe shkollat këtu janë të trilluar, për provë. Ajo që ngarkoni mbetet në këtë kompjuter.",
     "The books, people and schools here are made up, as samples. What you upload stays on this computer."},
    {"news", "Mirë se erdhët në shkollë! · Welcome to school!",
     "Shkarkoni një libër nga rafti dhe lexojeni kudo, edhe pa internet.",
     "Download a book from the shelf and read it anywhere, even without the internet."},
};

constexpr char FRAME[] = R"(<!DOCTYPE html>
<html lang="sq">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1</title>
<style>body { font: 1.2rem/1.5 sans-serif; max-width: 40rem; margin: 3rem auto; padding: 0 1rem }</style>
<h1>%1</h1>
<p>%2</p>
<p lang="en">%3</p>
</html>
)";

} // namespace

QByteArray webPage(const QString& name) {
    for (const Page& page : PAGES) {
        if (name == page.name)
            return QString(FRAME).arg(QString(page.title), QString(page.albanian), QString(page.english)).toUtf8();
    }
    throw Failure{HttpStatus::NotFound, "There is no such page."};
}

} // namespace tavelo::service
