<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalendarServer</name>
    <message>
        <source>the publish was cancelled</source>
        <translation>die Veröffentlichung wurde abgebrochen</translation>
    </message>
    <message>
        <source>the server refused the user name or password (401)</source>
        <translation>der Server hat Benutzername oder Passwort abgelehnt (401)</translation>
    </message>
    <message>
        <source>the server refused access to the collection (403)</source>
        <translation>der Server hat den Zugriff auf die Sammlung verweigert (403)</translation>
    </message>
    <message>
        <source>the server failed (%1)</source>
        <translation>der Server ist gescheitert (%1)</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>der Server antwortete %1</translation>
    </message>
    <message>
        <source>the collection&apos;s URL is not a valid URL</source>
        <translation>die URL der Sammlung ist keine gültige URL</translation>
    </message>
    <message>
        <source>the collection&apos;s URL holds a user name or password: give them apart</source>
        <translation>die URL der Sammlung enthält einen Benutzernamen oder ein Passwort: geben Sie diese getrennt an</translation>
    </message>
    <message>
        <source>plain http is allowed only to this machine: use https for %1</source>
        <translation>einfaches http ist nur zu diesem Rechner erlaubt: verwenden Sie https für %1</translation>
    </message>
    <message>
        <source>the collection&apos;s URL must start with https://</source>
        <translation>die URL der Sammlung muss mit https:// beginnen</translation>
    </message>
    <message>
        <source>the server sent the request on to %1: give that URL instead</source>
        <translation>der Server hat die Anfrage an %1 weitergeleitet: geben Sie stattdessen diese URL an</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <translation>der Server hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>the server %1 cannot be reached (%2)</source>
        <translation>der Server %1 ist nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>no answer from %1 (%2)</source>
        <translation>keine Antwort von %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is no calendar collection, and the server names none (%2)</source>
        <translation>%1 ist keine Kalendersammlung, und der Server nennt keine (%2)</translation>
    </message>
    <message>
        <source>%1 is no calendar collection, and the server names no calendar home for the user</source>
        <translation>%1 ist keine Kalendersammlung, und der Server nennt kein Kalenderverzeichnis für den Benutzer</translation>
    </message>
    <message>
        <source>the server&apos;s listing cannot be read (%1)</source>
        <translation>die Auflistung des Servers kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the sync token is no longer valid</source>
        <translation>das Synchronisationstoken ist nicht mehr gültig</translation>
    </message>
    <message>
        <source>the collection cannot be made: %1</source>
        <translation>die Sammlung kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>an item is already at %1</source>
        <translation>unter %1 liegt bereits ein Eintrag</translation>
    </message>
    <message>
        <source>%1 was changed on the server</source>
        <translation>%1 wurde auf dem Server geändert</translation>
    </message>
    <message>
        <source>the server leads to another host, %1: refused, and nothing was sent there; if you trust it, give %2 as the address instead</source>
        <extracomment>%1 a host (and port), %2 an address</extracomment>
        <translation>der Server verweist auf einen anderen Host, %1: abgelehnt, und dorthin wurde nichts gesendet; wenn Sie ihm vertrauen, geben Sie stattdessen %2 als Adresse an</translation>
    </message>
    <message>
        <source>the server leads to %1, another port or scheme than the address given: refused, and nothing was sent there; if you trust it, give that address instead</source>
        <translation>der Server verweist auf %1, einen anderen Port oder ein anderes Schema als die angegebene Adresse: abgelehnt, und dorthin wurde nichts gesendet; wenn Sie ihm vertrauen, geben Sie stattdessen diese Adresse an</translation>
    </message>
    <message>
        <source>an ETag holds control characters</source>
        <translation>ein ETag enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>the server did not finish answering within %1 s</source>
        <translation>der Server hat seine Antwort nicht innerhalb von %1 s beendet</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB: refused</source>
        <translation>die Antwort des Servers ist größer als %1 MB: abgelehnt</translation>
    </message>
    <message>
        <source>the collection cannot be made: the folder above %1 does not exist on the server (409); give the server&apos;s address instead, so that your calendar home is found</source>
        <translation>die Sammlung kann nicht angelegt werden: der Ordner über %1 existiert auf dem Server nicht (409); geben Sie stattdessen die Adresse des Servers an, damit Ihr Kalenderverzeichnis gefunden wird</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>There is no data folder to keep the occasion list in: neither HOME nor XDG_DATA_HOME names a folder.</source>
        <translation>Es gibt keinen Datenordner für die Anlassliste: weder HOME noch XDG_DATA_HOME nennt einen Ordner.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made or opened, so the occasion list cannot be kept there.</source>
        <translation>Der Datenordner %1 kann nicht angelegt oder geöffnet werden, daher kann die Anlassliste dort nicht liegen.</translation>
    </message>
    <message>
        <source>Works in the data folder %1 (made when missing) instead of the current folder, as when started from the desktop&apos;s menu.</source>
        <extracomment>--help; %1 the folder</extracomment>
        <translation>Arbeitet im Datenordner %1 (der bei Bedarf angelegt wird) statt im aktuellen Ordner, wie beim Start aus dem Menü der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 the argument</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 the program</extracomment>
        <translation>Mit „%1 --help“ erfahren Sie mehr.</translation>
    </message>
    <message>
        <source>Lists and edits yearly occasions (birthdays, anniversaries), kept in Zuduza.mdb in the current folder.</source>
        <extracomment>--help</extracomment>
        <translation>Listet und bearbeitet jährliche Anlässe (Geburtstage, Jahrestage), gespeichert in Zuduza.mdb im aktuellen Ordner.</translation>
    </message>
    <message>
        <source>A 24-hour alarm clock: messages, programs and sounds at set times, and a shutdown time. It reads no Zuduza.mdb, and keeps its alarms once closed only when Brightdate&apos;s Options &gt; Keep Alarms is on.</source>
        <extracomment>--help</extracomment>
        <translation>Ein 24-Stunden-Wecker: Meldungen, Programme und Klänge zu festen Zeiten und eine Zeit zum Herunterfahren. Er liest keine Zuduza.mdb und behält seine Weckzeiten nach dem Schließen nur, wenn in Brightdate Optionen &gt; Weckzeiten merken eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Shows one message for each occasion in Zuduza.mdb in the current folder that falls within its own reminder days, then ends.</source>
        <extracomment>--help</extracomment>
        <translation>Zeigt für jeden Anlass in Zuduza.mdb im aktuellen Ordner, der in seine eigenen Erinnerungstage fällt, eine Meldung und endet dann.</translation>
    </message>
    <message>
        <source>Publishes the list to the calendar collection that Publish/Url in zuduza.conf names, instead of reminding, and ends: status 0 when published, 1 when not.</source>
        <extracomment>--help; Publish/Url and zuduza.conf are names to keep</extracomment>
        <translation>Veröffentlicht die Liste in der Kalendersammlung, die Publish/Url in zuduza.conf nennt, statt zu erinnern, und endet: Status 0, wenn veröffentlicht, sonst 1.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Enter the pathname for the backup copy. Example: A:\Zuduza.mdb</source>
        <translation>Geben Sie den Pfad für die Sicherungskopie ein. Beispiel: A:\Zuduza.mdb</translation>
    </message>
    <message>
        <source>Backup was successfull</source>
        <translation>Die Sicherung war erfolgreich</translation>
    </message>
    <message>
        <source>Backup Failed, be sure a disk is installed in the selected drive.</source>
        <translation>Die Sicherung ist fehlgeschlagen. Achten Sie darauf, dass im gewählten Laufwerk ein Datenträger liegt.</translation>
    </message>
    <message>
        <source>The changes to the current occasion could not be saved, so no backup was made.

%1</source>
        <extracomment>%1 why the change could not be saved</extracomment>
        <translation>Die Änderungen am aktuellen Anlass konnten nicht gespeichert werden, daher wurde keine Sicherung angelegt.

%1</translation>
    </message>
    <message>
        <source>%1 Nudgeling&apos;s daily pass needs one: it is started by a systemd timer.</source>
        <extracomment>%1 what is missing, a sentence such as &quot;There is no systemd user manager.&quot;</extracomment>
        <translation>%1 Nudgelings täglicher Durchlauf braucht ihn: Er wird von einem systemd-Timer gestartet.</translation>
    </message>
    <message>
        <source>There is no program Nudgeling at %1: it belongs in the same folder as Brightdate.</source>
        <extracomment>%1 the program file looked for</extracomment>
        <translation>Unter %1 gibt es kein Programm Nudgeling: Es gehört in denselben Ordner wie Brightdate.</translation>
    </message>
    <message>
        <source>The daily reminder pass could not be turned on.</source>
        <translation>Die tägliche Erinnerung konnte nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>The daily reminder pass could not be turned off.</source>
        <translation>Die tägliche Erinnerung konnte nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <source>The help could not be shown.</source>
        <translation>Die Hilfe konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Nudgeling could not be added to the programs started at login.

%1</source>
        <extracomment>%1 why</extracomment>
        <translation>Nudgeling konnte nicht zu den Programmen hinzugefügt werden, die bei der Anmeldung starten.

%1</translation>
    </message>
    <message>
        <source>No printer is ready to print on, so the occasion list was not printed. Install a printer, make it the default one and try again.</source>
        <translation>Kein Drucker ist bereit, daher wurde die Anlassliste nicht gedruckt. Richten Sie einen Drucker ein, machen Sie ihn zum Standarddrucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The occasion list could not be printed.

%1</source>
        <translation>Die Anlassliste konnte nicht gedruckt werden.

%1</translation>
    </message>
    <message>
        <source>the printer</source>
        <extracomment>stands for the printer&apos;s name where it has none</extracomment>
        <translation>der Drucker</translation>
    </message>
    <message>
        <source>%1 did not take a new page.</source>
        <extracomment>%1 the printer&apos;s name</extracomment>
        <translation>%1 hat keine neue Seite angenommen.</translation>
    </message>
    <message>
        <source>%1 did not take the occasion list.</source>
        <extracomment>%1 the printer&apos;s name</extracomment>
        <translation>%1 hat die Anlassliste nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>There is no folder to keep it in: HOME is not set.</source>
        <extracomment>HOME is a name to keep</extracomment>
        <translation>Es gibt keinen Ordner, um es abzulegen: HOME ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <extracomment>%1 the folder&apos;s path</extracomment>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>%1 the file&apos;s path; %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The help window needs a running desktop program.</source>
        <translation>Das Hilfefenster braucht ein laufendes Desktop-Programm.</translation>
    </message>
    <message>
        <source>The system bus is not reachable.</source>
        <translation>Der Systembus ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is not a settings file.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist keine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>There is no session bus, so no systemd user manager can be reached.</source>
        <translation>Es gibt keinen Sitzungsbus, daher ist kein systemd-Benutzerdienst erreichbar.</translation>
    </message>
    <message>
        <source>No systemd user manager runs in this session.</source>
        <translation>In dieser Sitzung läuft kein systemd-Benutzerdienst.</translation>
    </message>
    <message>
        <source>The systemd user manager refused %1: %2</source>
        <extracomment>%1 the request&apos;s name; %2 its reason</extracomment>
        <translation>Der systemd-Benutzerdienst hat %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>systemd cannot start a program whose path holds a quote, a backslash or a control character: %1</source>
        <extracomment>%1 the program&apos;s path</extracomment>
        <translation>systemd kann kein Programm starten, dessen Pfad ein Anführungszeichen, einen Rückwärtsschrägstrich oder ein Steuerzeichen enthält: %1</translation>
    </message>
    <message>
        <source>systemd cannot start a program in a folder whose path holds a control character or ends in a space or a backslash: %1</source>
        <extracomment>%1 the folder&apos;s path</extracomment>
        <translation>systemd kann kein Programm in einem Ordner starten, dessen Pfad ein Steuerzeichen enthält oder auf ein Leerzeichen oder einen Rückwärtsschrägstrich endet: %1</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <extracomment>%1 the file&apos;s path; %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>systemd cannot be given a path that holds bytes that are not UTF-8: %1</source>
        <extracomment>%1 the path, its bytes that are not UTF-8 shown as a replacement character</extracomment>
        <translation>An systemd kann kein Pfad übergeben werden, der Bytes enthält, die kein UTF-8 sind: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeFormat</name>
    <message>
        <source>1 contact could not be read and is skipped.</source>
        <translation>1 Kontakt konnte nicht gelesen werden und wird übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts could not be read and are skipped.</source>
        <translation>
            <numerusform>%n Kontakt konnte nicht gelesen werden und wird übersprungen.</numerusform>
            <numerusform>%n Kontakte konnten nicht gelesen werden und werden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 contact has a text longer than 255 characters and is skipped.</source>
        <translation>1 Kontakt hat einen Text mit mehr als 255 Zeichen und wird übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts have a text longer than 255 characters and are skipped.</source>
        <translation>
            <numerusform>%n Kontakt hat einen Text mit mehr als 255 Zeichen und wird übersprungen.</numerusform>
            <numerusform>%n Kontakte haben einen Text mit mehr als 255 Zeichen und werden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be read and is skipped.</source>
        <translation>1 Zeile konnte nicht gelesen werden und wird übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be read and are skipped.</source>
        <translation>
            <numerusform>%n Zeile konnte nicht gelesen werden und wird übersprungen.</numerusform>
            <numerusform>%n Zeilen konnten nicht gelesen werden und werden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row has a text longer than 255 characters and is skipped.</source>
        <translation>1 Zeile hat einen Text mit mehr als 255 Zeichen und wird übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a text longer than 255 characters and are skipped.</source>
        <translation>
            <numerusform>%n Zeile hat einen Text mit mehr als 255 Zeichen und wird übersprungen.</numerusform>
            <numerusform>%n Zeilen haben einen Text mit mehr als 255 Zeichen und werden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Contacts (vCard)|*.vcf;*.vcard|</source>
        <extracomment>the file chooser&apos;s filter: its name, then after | the patterns, which stay as they are</extracomment>
        <translation>Kontakte (vCard)|*.vcf;*.vcard|</translation>
    </message>
    <message>
        <source>Import &amp;Contacts…</source>
        <translation>&amp;Kontakte importieren…</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>The contacts could not be imported.</source>
        <translation>Die Kontakte konnten nicht importiert werden.</translation>
    </message>
    <message>
        <source>Calendar (iCalendar)|*.ics|</source>
        <translation>Kalender (iCalendar)|*.ics|</translation>
    </message>
    <message>
        <source>Export Ca&amp;lendar…</source>
        <translation>Ka&amp;lender exportieren…</translation>
    </message>
    <message>
        <source>The calendar could not be exported.</source>
        <translation>Der Kalender konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Spreadsheet (CSV)|*.csv|</source>
        <translation>Tabelle (CSV)|*.csv|</translation>
    </message>
    <message>
        <source>Import &amp;Spreadsheet…</source>
        <translation>&amp;Tabelle importieren…</translation>
    </message>
    <message>
        <source>Import Spreadsheet</source>
        <translation>Tabelle importieren</translation>
    </message>
    <message>
        <source>The spreadsheet could not be imported.</source>
        <translation>Die Tabelle konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>%1 holds no occasions: its first row must name the columns Name, Occasion, Month, Day, Year and Zuduza in.</source>
        <extracomment>%1 the file chosen; the column names stay in English: they are the spreadsheet&apos;s own</extracomment>
        <translation>%1 enthält keine Anlässe: Ihre erste Zeile muss die Spalten Name, Occasion, Month, Day, Year und Zuduza in nennen.</translation>
    </message>
    <message>
        <source>Export Sp&amp;readsheet…</source>
        <translation>Ta&amp;belle exportieren…</translation>
    </message>
    <message>
        <source>The spreadsheet could not be exported.</source>
        <translation>Die Tabelle konnte nicht exportiert werden.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>1 occasion was written to %1.</source>
        <translation>1 Anlass wurde in %1 geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>%n occasions were written to %1.</source>
        <translation>
            <numerusform>%n Anlass wurde in %1 geschrieben.</numerusform>
            <numerusform>%n Anlässe wurden in %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 occasion has no real date and was left out.</source>
        <translation>1 Anlass hat kein gültiges Datum und wurde ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n occasions have no real date and were left out.</source>
        <translation>
            <numerusform>%n Anlass hat kein gültiges Datum und wurde ausgelassen.</numerusform>
            <numerusform>%n Anlässe haben kein gültiges Datum und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 occasion lies too far ahead for this kind of file and was left out.</source>
        <translation>1 Anlass liegt für diese Dateiart zu weit in der Zukunft und wurde ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n occasions lie too far ahead for this kind of file and were left out.</source>
        <translation>
            <numerusform>%n Anlass liegt für diese Dateiart zu weit in der Zukunft und wurde ausgelassen.</numerusform>
            <numerusform>%n Anlässe liegen für diese Dateiart zu weit in der Zukunft und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 the file&apos;s path; %2 why</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brightdate Help</source>
        <translation>Brightdate-Hilfe</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Seite nicht gefunden</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>1 occasion is already in the list and is skipped.</source>
        <translation>1 Anlass steht schon in der Liste und wird übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n occasions are already in the list and are skipped.</source>
        <translation>
            <numerusform>%n Anlass steht schon in der Liste und wird übersprungen.</numerusform>
            <numerusform>%n Anlässe stehen schon in der Liste und werden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 blank row is passed over.</source>
        <translation>1 leere Zeile wird übergangen.</translation>
    </message>
    <message numerus="yes">
        <source>%n blank rows are passed over.</source>
        <translation>
            <numerusform>%n leere Zeile wird übergangen.</numerusform>
            <numerusform>%n leere Zeilen werden übergangen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The quote that begins on line %1 is never closed.</source>
        <translation>Das Anführungszeichen, das in Zeile %1 beginnt, wird nie geschlossen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file.</source>
        <translation>%1 ist eine Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 is too large to import.</source>
        <translation>%1 ist zu groß zum Importieren.</translation>
    </message>
    <message>
        <source>%1 holds nothing to add.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 enthält nichts, was hinzuzufügen wäre.</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>1 occasion from %1 will be added.</source>
        <translation>1 Anlass aus %1 wird hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n occasions from %1 will be added.</source>
        <translation>
            <numerusform>%n Anlass aus %1 wird hinzugefügt.</numerusform>
            <numerusform>%n Anlässe aus %1 werden hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Occasions to add</source>
        <translation>Hinzuzufügende Anlässe</translation>
    </message>
    <message>
        <source>&amp;Zuduza in</source>
        <translation>&amp;Zuduza in</translation>
    </message>
    <message>
        <source>Days, for every occasion without its own</source>
        <translation>Tage, für jeden Anlass ohne eigenen Wert</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Occasion</source>
        <translation>Anlass</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Zuduza in</source>
        <translation>Zuduza in</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>there is no keyring (Secret Service) in this session: %1</source>
        <translation>in dieser Sitzung gibt es keinen Schlüsselbund (Secret Service): %1</translation>
    </message>
    <message>
        <source>the keyring refused access: %1</source>
        <translation>der Schlüsselbund hat den Zugriff verweigert: %1</translation>
    </message>
    <message>
        <source>the keyring failed: %1</source>
        <translation>der Schlüsselbund ist gescheitert: %1</translation>
    </message>
</context>
<context>
    <name>OccasionTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Occasion</source>
        <translation>Anlass</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Zuduza in</source>
        <translation>Zuduza in</translation>
    </message>
</context>
<context>
    <name>Publish</name>
    <message>
        <source>Nudgeling: cannot publish: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Nudgeling: Veröffentlichen nicht möglich: %1</translation>
    </message>
    <message>
        <source>The list could not be published: %1</source>
        <extracomment>%1 why</extracomment>
        <translation>Die Liste konnte nicht veröffentlicht werden: %1</translation>
    </message>
    <message>
        <source>Publish/PasswordCommand is not a command line</source>
        <translation>Publish/PasswordCommand ist keine Befehlszeile</translation>
    </message>
    <message>
        <source>the password command %1 cannot be started</source>
        <translation>der Passwortbefehl %1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the password command did not end</source>
        <translation>der Passwortbefehl endete nicht</translation>
    </message>
    <message>
        <source>the password command failed (status %1)</source>
        <translation>der Passwortbefehl ist gescheitert (Status %1)</translation>
    </message>
    <message>
        <source>no collection is chosen: set Publish/Url in %1</source>
        <translation>keine Sammlung gewählt: setzen Sie Publish/Url in %1</translation>
    </message>
    <message>
        <source>there is no password for %1: remember it in Brightdate&apos;s File &gt; Publish to Calendar Server, or set Publish/PasswordCommand in %2</source>
        <translation>es gibt kein Passwort für %1: Merken Sie es sich in Brightdate unter Datei &gt; Auf Kalenderserver veröffentlichen, oder setzen Sie Publish/PasswordCommand in %2</translation>
    </message>
    <message>
        <source>there is no state folder to keep the publish&apos;s record in: neither HOME nor XDG_STATE_HOME names a folder</source>
        <translation>es gibt keinen Statusordner für das Protokoll der Veröffentlichung: weder HOME noch XDG_STATE_HOME nennt einen Ordner</translation>
    </message>
    <message>
        <source>published to %1: %2 (%3 requests)</source>
        <translation>veröffentlicht auf %1: %2 (%3 Anfragen)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the publish&apos;s record %1 cannot be written: %2</source>
        <translation>das Protokoll der Veröffentlichung %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the publish was cancelled</source>
        <translation>die Veröffentlichung wurde abgebrochen</translation>
    </message>
    <message>
        <source>the collection changed on the server while publishing (%1): publish again later</source>
        <translation>die Sammlung hat sich während der Veröffentlichung auf dem Server geändert (%1): Veröffentlichen Sie später erneut</translation>
    </message>
    <message>
        <source>the items were written, but their ETags cannot be read back: %1</source>
        <extracomment>%1 the server&apos;s failure</extracomment>
        <translation>die Einträge wurden geschrieben, aber ihre ETags können nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 added, %2 removed, %3 in the collection</source>
        <translation>%1 hinzugefügt, %2 entfernt, %3 in der Sammlung</translation>
    </message>
    <message>
        <source>the password command printed no password</source>
        <translation>der Passwortbefehl hat kein Passwort ausgegeben</translation>
    </message>
    <message>
        <source>the password command printed more than %1 KiB</source>
        <translation>der Passwortbefehl hat mehr als %1 KiB ausgegeben</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish to Calendar Server</source>
        <translation>Auf Kalenderserver veröffentlichen</translation>
    </message>
    <message>
        <source>&amp;Remember password</source>
        <translation>Passwort &amp;merken</translation>
    </message>
    <message>
        <source>&amp;Collection URL</source>
        <translation>&amp;Sammlungs-URL</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>&amp;Benutzername</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Pass&amp;wort</translation>
    </message>
    <message>
        <source>Publish progress</source>
        <translation>Fortschritt der Veröffentlichung</translation>
    </message>
    <message>
        <source>&amp;Publish Now</source>
        <translation>Jetzt &amp;veröffentlichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>No password can be remembered: %1.</source>
        <translation>Es kann kein Passwort gemerkt werden: %1.</translation>
    </message>
    <message>
        <source>The list cannot be published there: %1.</source>
        <translation>Die Liste kann dort nicht veröffentlicht werden: %1.</translation>
    </message>
    <message>
        <source>Type the password of %1.</source>
        <translation>Geben Sie das Passwort von %1 ein.</translation>
    </message>
    <message>
        <source>The collection cannot be kept in the settings: %1</source>
        <translation>Die Sammlung kann nicht in den Einstellungen gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The remembered password cannot be forgotten: %1.</source>
        <translation>Das gemerkte Passwort kann nicht vergessen werden: %1.</translation>
    </message>
    <message>
        <source>The occasion list cannot be published: %1</source>
        <translation>Die Anlassliste kann nicht veröffentlicht werden: %1</translation>
    </message>
    <message>
        <source>Publishing to %1…</source>
        <translation>Veröffentlichen auf %1…</translation>
    </message>
    <message>
        <source>Published: %1.</source>
        <translation>Veröffentlicht: %1.</translation>
    </message>
    <message>
        <source>The list was published to %1: %2.</source>
        <translation>Die Liste wurde auf %1 veröffentlicht: %2.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Not published.</source>
        <translation>Nicht veröffentlicht.</translation>
    </message>
    <message>
        <source>The list could not be published to %1: %2.

The occasion list is unchanged.</source>
        <translation>Die Liste konnte nicht auf %1 veröffentlicht werden: %2.

Die Anlassliste ist unverändert.</translation>
    </message>
    <message>
        <source>The password cannot be remembered: %1.

Type the password again next time.</source>
        <extracomment>%1 why</extracomment>
        <translation>Das Passwort kann nicht gemerkt werden: %1.

Geben Sie das Passwort beim nächsten Mal erneut ein.</translation>
    </message>
    <message>
        <source>There is no state folder to keep the publish&apos;s record in: neither HOME nor XDG_STATE_HOME names a folder.</source>
        <translation>Es gibt keinen Statusordner für das Protokoll der Veröffentlichung: weder HOME noch XDG_STATE_HOME nennt einen Ordner.</translation>
    </message>
    <message>
        <source>Publishing to %1 was cancelled after %2 added and %3 removed. Publish again to finish: the next publish goes on from there.</source>
        <translation>Das Veröffentlichen auf %1 wurde nach %2 hinzugefügten und %3 entfernten Einträgen abgebrochen. Veröffentlichen Sie erneut, um es abzuschließen: Die nächste Veröffentlichung setzt dort fort.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left, else &quot;LTR&quot;; Qt turns its windows around by it.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message numerus="yes">
        <source>%1&apos;s %2 in %n Days</source>
        <extracomment>%1 the person&apos;s name, %2 the occasion as typed (&quot;Birthday&quot;); %n the days until it</extracomment>
        <translation>
            <numerusform>%2 von %1 in %n Tag</numerusform>
            <numerusform>%2 von %1 in %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s %2 %3 in %n Days</source>
        <extracomment>%1 the person&apos;s name, %2 which anniversary it is (a bare number), %3 the occasion as typed (&quot;Birthday&quot;); %n the days until it</extracomment>
        <translation>
            <numerusform>%2. %3 von %1 in %n Tag</numerusform>
            <numerusform>%2. %3 von %1 in %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s %2 is Today!</source>
        <extracomment>%1 the person&apos;s name, %2 the occasion as typed (&quot;Birthday&quot;)</extracomment>
        <translation>Heute: %2 von %1!</translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s %2 was %n Days ago</source>
        <extracomment>%1 the person&apos;s name, %2 the occasion as typed (&quot;Birthday&quot;); %n the days since it</extracomment>
        <translation>
            <numerusform>%2 von %1 war vor %n Tag</numerusform>
            <numerusform>%2 von %1 war vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&apos;s %2 %3 was %n Days ago</source>
        <extracomment>%1 the person&apos;s name, %2 which anniversary it was (&quot;55th&quot;), %3 the occasion as typed (&quot;Birthday&quot;); %n the days since it</extracomment>
        <translation>
            <numerusform>%2 %3 von %1 war vor %n Tag</numerusform>
            <numerusform>%2 %3 von %1 war vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>an anniversary&apos;s number %1 as an ordinal ending in 1 (but not 11): 1st, 21st</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>an anniversary&apos;s number %1 as an ordinal ending in 2 (but not 12): 2nd, 22nd</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>an anniversary&apos;s number %1 as an ordinal ending in 3 (but not 13): 3rd, 23rd</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>an anniversary&apos;s number %1 as any other ordinal: 4th, 11th, 12th, 13th</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>I remembered</source>
        <translation>Ich habe daran gedacht</translation>
    </message>
    <message>
        <source>Open Brightdate</source>
        <translation>Brightdate öffnen</translation>
    </message>
</context>
<context>
    <name>ShutdownWarnings</name>
    <message>
        <source>Shut Down Computer</source>
        <translation>Computer herunterfahren</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Herunterfahren abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>Postpone %n Minutes</source>
        <translation>
            <numerusform>Um %n Minute verschieben</numerusform>
            <numerusform>Um %n Minuten verschieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1 a path; %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1 to disk: %2</source>
        <extracomment>%1 a folder; %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <extracomment>%1 a folder; %2 the system&apos;s reason</extracomment>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <extracomment>%1 a path; %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 nennt keine Datei</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>%1 is the occasion list itself (%2)</source>
        <extracomment>%1 the chosen path; %2 the list&apos;s path</extracomment>
        <translation>%1 ist die Anlassliste selbst (%2)</translation>
    </message>
    <message>
        <source>Cannot give %1 the permissions of %2: %3</source>
        <extracomment>%1 the copy; %2 the list; %3 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht die Berechtigungen von %2 erhalten: %3</translation>
    </message>
    <message>
        <source>%1 already exists: a new occasion list never replaces a file.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 gibt es schon: eine neue Anlassliste ersetzt nie eine Datei.</translation>
    </message>
    <message>
        <source>%1 is not an occasion list: %2.</source>
        <extracomment>%1 the file&apos;s path; %2 why, one of the reasons below</extracomment>
        <translation>%1 ist keine Anlassliste: %2.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that leads round a loop of links back to itself, so it names no file.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist eine symbolische Verknüpfung, die über eine Schleife von Verknüpfungen auf sich selbst zurückführt, und nennt daher keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist.</source>
        <extracomment>%1 the link&apos;s path; %2 where it leads</extracomment>
        <translation>%1 ist eine Verknüpfung auf %2, das es nicht gibt.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <extracomment>%1 the file&apos;s path; %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not an occasion list.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist ein Ordner, keine Anlassliste.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>%1 the file&apos;s path; %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not an occasion list: the file is empty.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist keine Anlassliste: die Datei ist leer.</translation>
    </message>
    <message>
        <source>%1 is an old Microsoft Access database, not an occasion list this program can read.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist eine alte Microsoft-Access-Datenbank, keine Anlassliste, die dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>%1 is not a database.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist keine Datenbank.</translation>
    </message>
    <message>
        <source>its Calender is a view, not a table</source>
        <extracomment>a reason after &quot;is not an occasion list:&quot;; Calender is the table&apos;s name</extracomment>
        <translation>ihre Calender ist eine Sicht, keine Tabelle</translation>
    </message>
    <message>
        <source>its table Calender is a %1 table</source>
        <extracomment>a reason; %1 the kind of table, as the database names it</extracomment>
        <translation>ihre Tabelle Calender ist eine Tabelle der Art %1</translation>
    </message>
    <message>
        <source>its table Calender is a WITHOUT ROWID table, which has no row numbers to find each occasion by</source>
        <extracomment>a reason; WITHOUT ROWID is a database term</extracomment>
        <translation>ihre Tabelle Calender ist eine WITHOUT-ROWID-Tabelle, die keine Zeilennummern hat, über die sich jeder Anlass finden ließe</translation>
    </message>
    <message>
        <source>it has no table Calender</source>
        <extracomment>a reason</extracomment>
        <translation>sie hat keine Tabelle Calender</translation>
    </message>
    <message>
        <source>column %1 is missing from the table Calender</source>
        <extracomment>a reason; %1 the column&apos;s name in quotes</extracomment>
        <translation>der Tabelle Calender fehlt die Spalte %1</translation>
    </message>
    <message>
        <source>columns %1 are missing from the table Calender</source>
        <extracomment>a reason; %1 the columns&apos; names in quotes</extracomment>
        <translation>der Tabelle Calender fehlen die Spalten %1</translation>
    </message>
    <message>
        <source>%1 cannot be edited: column &quot;%2&quot; of the table Calender is a generated column, worked out by the database from other columns, so it cannot hold what is typed.</source>
        <extracomment>%1 the file&apos;s path; %2 the column&apos;s name</extracomment>
        <translation>%1 kann nicht bearbeitet werden: die Spalte „%2“ der Tabelle Calender ist eine berechnete Spalte, die die Datenbank aus anderen Spalten ermittelt, daher kann sie nicht aufnehmen, was eingegeben wird.</translation>
    </message>
    <message>
        <source>its table Calender has columns named rowid, _rowid_ and oid, which hide the row numbers that each occasion is found by</source>
        <extracomment>a reason; rowid, _rowid_ and oid are names to keep</extracomment>
        <translation>ihre Tabelle Calender hat Spalten namens rowid, _rowid_ und oid, die die Zeilennummern verdecken, über die jeder Anlass gefunden wird</translation>
    </message>
    <message>
        <source>%1 was damaged and is replaced by a new one.</source>
        <extracomment>%1 the record file&apos;s path</extracomment>
        <translation>%1 war beschädigt und wird durch eine neue Datei ersetzt.</translation>
    </message>
    <message>
        <source>%1 cannot be found.</source>
        <extracomment>%1 the list&apos;s path</extracomment>
        <translation>%1 ist nicht zu finden.</translation>
    </message>
    <message>
        <source>There is no current occasion.</source>
        <translation>Es gibt keinen aktuellen Anlass.</translation>
    </message>
    <message>
        <source>The occasion being edited is no longer in %1; the change was not saved.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Der bearbeitete Anlass ist nicht mehr in %1; die Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 is open read-only: no occasion can be added.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist schreibgeschützt geöffnet: es kann kein Anlass hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The new occasion has not been saved yet, so it cannot be deleted.</source>
        <translation>Der neue Anlass ist noch nicht gespeichert und kann daher nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>%1 is open read-only: nothing can be changed.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist schreibgeschützt geöffnet: es kann nichts geändert werden.</translation>
    </message>
    <message>
        <source>A value could not be handed to the database engine: %1.</source>
        <extracomment>%1 the engine&apos;s reason</extracomment>
        <translation>Ein Wert konnte nicht an die Datenbank übergeben werden: %1.</translation>
    </message>
    <message>
        <source>The list is damaged: %1 cannot be read in order, so it was not read to the end and nothing was written to it. Put your backup copy in its place, or save what can still be read with SQLite&apos;s .recover command.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Die Liste ist beschädigt: %1 kann nicht geordnet gelesen werden, daher wurde sie nicht bis zum Ende gelesen und nichts hineingeschrieben. Legen Sie Ihre Sicherungskopie an ihre Stelle oder retten Sie, was noch lesbar ist, mit dem Befehl .recover von SQLite.</translation>
    </message>
    <message>
        <source>%1 was left unfinished by a program that stopped while saving it. Only a program that may write the file and its folder can finish the repair, and here they are read-only: make them writable, then try again.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 wurde von einem Programm unfertig hinterlassen, das beim Speichern anhielt. Nur ein Programm, das die Datei und ihren Ordner beschreiben darf, kann die Reparatur abschließen, und hier sind beide schreibgeschützt: machen Sie sie beschreibbar und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is read-only: the change cannot be saved.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 ist schreibgeschützt: die Änderung kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is in use by another program; try again.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>%1 wird von einem anderen Programm benutzt; versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>Nudgeling: cannot start %1</source>
        <translation>Nudgeling: %1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Nudgeling: a shown reminder could not be kept: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Nudgeling: eine gezeigte Erinnerung konnte nicht vermerkt werden: %1</translation>
    </message>
    <message>
        <source>Nudgeling: the day of this pass could not be kept: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Nudgeling: der Tag dieses Durchlaufs konnte nicht vermerkt werden: %1</translation>
    </message>
    <message>
        <source>Nudgeling: cannot show a message window: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Nudgeling: ein Meldungsfenster kann nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <source>Nudgeling: there is no screen to show a message window on.</source>
        <translation>Nudgeling: es gibt keinen Bildschirm, auf dem ein Meldungsfenster erscheinen könnte.</translation>
    </message>
    <message>
        <source>Nudgeling: cannot send a notification: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Nudgeling: eine Benachrichtigung kann nicht gesendet werden: %1</translation>
    </message>
</context>
<context>
    <name>frmAlarm</name>
    <message>
        <source>Program Files (*.exe)|*.exe</source>
        <extracomment>the file chooser&apos;s filter: its name, then after | the patterns, which stay as they are</extracomment>
        <translation>Programmdateien (*.exe)|*.exe</translation>
    </message>
    <message>
        <source>Wav Files (*.wav)|*.wav;</source>
        <extracomment>the file chooser&apos;s filter: its name, then after | the patterns, which stay as they are</extracomment>
        <translation>Wav-Dateien (*.wav)|*.wav;</translation>
    </message>
    <message>
        <source>Alarm Clock</source>
        <translation>Wecker</translation>
    </message>
    <message numerus="yes">
        <source>Snooze %n Minutes</source>
        <translation>
            <numerusform>%n Minute schlummern</numerusform>
            <numerusform>%n Minuten schlummern</numerusform>
        </translation>
    </message>
    <message>
        <source>Time Now</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Alarm &amp;1</source>
        <translation>Wecker &amp;1</translation>
    </message>
    <message>
        <source>Enter a Message</source>
        <translation>Nachricht eingeben</translation>
    </message>
    <message>
        <source>Run a Program</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <translation>Wecker 1</translation>
    </message>
    <message>
        <source>Message 1</source>
        <translation>Nachricht 1</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programm 1</translation>
    </message>
    <message>
        <source>Choose a program for alarm 1</source>
        <translation>Programm für Wecker 1 wählen</translation>
    </message>
    <message>
        <source>Alarm &amp;2</source>
        <translation>Wecker &amp;2</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>Wecker 2</translation>
    </message>
    <message>
        <source>Message 2</source>
        <translation>Nachricht 2</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programm 2</translation>
    </message>
    <message>
        <source>Choose a program for alarm 2</source>
        <translation>Programm für Wecker 2 wählen</translation>
    </message>
    <message>
        <source>Alarm &amp;3</source>
        <translation>Wecker &amp;3</translation>
    </message>
    <message>
        <source>Alarm 3</source>
        <translation>Wecker 3</translation>
    </message>
    <message>
        <source>Message 3</source>
        <translation>Nachricht 3</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programm 3</translation>
    </message>
    <message>
        <source>Choose a program for alarm 3</source>
        <translation>Programm für Wecker 3 wählen</translation>
    </message>
    <message>
        <source>Alarm &amp;4</source>
        <translation>Wecker &amp;4</translation>
    </message>
    <message>
        <source>Alarm 4</source>
        <translation>Wecker 4</translation>
    </message>
    <message>
        <source>Message 4</source>
        <translation>Nachricht 4</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>Programm 4</translation>
    </message>
    <message>
        <source>Choose a program for alarm 4</source>
        <translation>Programm für Wecker 4 wählen</translation>
    </message>
    <message>
        <source>Shut &amp;Down Windows at</source>
        <translation>&amp;Herunterfahren um</translation>
    </message>
    <message>
        <source>Shut Down Windows at</source>
        <translation>Herunterfahren um</translation>
    </message>
    <message>
        <source>Prompt before Shut Down</source>
        <translation>Vor dem Herunterfahren fragen</translation>
    </message>
    <message>
        <source>&amp;Prompt before Shut Down</source>
        <translation>&amp;Vorher fragen</translation>
    </message>
    <message>
        <source>&amp;Wave Sound</source>
        <translation>&amp;Klangdatei</translation>
    </message>
    <message>
        <source>Choose a wave sound</source>
        <translation>Klangdatei wählen</translation>
    </message>
    <message>
        <source>&amp;Send to Tray</source>
        <translation>In den &amp;Infobereich</translation>
    </message>
    <message>
        <source>&amp;Close </source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Please enter a valid time. Example: 11:59 AM</source>
        <translation>Bitte geben Sie eine gültige Uhrzeit ein. Beispiel: 11:59</translation>
    </message>
    <message>
        <source>Missed alarm at %1</source>
        <extracomment>%1 the alarm&apos;s time of day</extracomment>
        <translation>Verpasster Weckruf um %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 the alarm&apos;s message as typed, %2 its time of day</extracomment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Are you sure you want to Shut Down your Computer?</source>
        <translation>Möchten Sie den Computer wirklich herunterfahren?</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>Computer herunterfahren</translation>
    </message>
    <message>
        <source>The computer could not be shut down.

%1</source>
        <translation>Der Computer konnte nicht heruntergefahren werden.

%1</translation>
    </message>
    <message>
        <source>Missed shutdown at %1</source>
        <extracomment>%1 the shutdown&apos;s time of day</extracomment>
        <translation>Verpasstes Herunterfahren um %1</translation>
    </message>
    <message>
        <source>The alarms could not be kept: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Die Weckzeiten konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>frmCalendar</name>
    <message>
        <source>Occasions</source>
        <translation>Anlässe</translation>
    </message>
    <message>
        <source>No occasion list yet: click Add or Refresh to create one.</source>
        <translation>Noch keine Anlassliste: Klicken Sie auf Anlegen oder Aktualisieren, um eine anzulegen.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>O&amp;ccasion</source>
        <translation>An&amp;lass</translation>
    </message>
    <message>
        <source>Occasion</source>
        <translation>Anlass</translation>
    </message>
    <message>
        <source>Da&amp;te</source>
        <translation>Da&amp;tum</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Zuduza in</source>
        <translation>&amp;Zuduza in</translation>
    </message>
    <message>
        <source>Zuduza in</source>
        <translation>Zuduza in</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Anlegen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source># of Da&amp;ys</source>
        <translation># Ta&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Akt&amp;ualisieren</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Alarm</source>
        <translation>&amp;Wecker</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>P&amp;ublish to Calendar Server…</source>
        <translation>Auf Kalender&amp;server veröffentlichen…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>Sic&amp;herungskopie</translation>
    </message>
    <message>
        <source>A&amp;dd Nudgeling to StartUp</source>
        <translation>Nudgeling zum &amp;Autostart hinzufügen</translation>
    </message>
    <message>
        <source>29 &amp;February in Common Years</source>
        <translation>29. &amp;Februar in Gemeinjahren</translation>
    </message>
    <message>
        <source>On &amp;28 February</source>
        <translation>Am &amp;28. Februar</translation>
    </message>
    <message>
        <source>On &amp;1 March</source>
        <translation>Am &amp;1. März</translation>
    </message>
    <message>
        <source>Show &amp;Missed Occasions</source>
        <translation>&amp;Verpasste Anlässe zeigen</translation>
    </message>
    <message>
        <source>The choice for missed occasions could not be kept.</source>
        <translation>Die Wahl für verpasste Anlässe konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Show Reminders as &amp;Notifications</source>
        <translation>Erinnerungen als &amp;Benachrichtigungen zeigen</translation>
    </message>
    <message>
        <source>The choice for notifications could not be kept.</source>
        <translation>Die Wahl für Benachrichtigungen konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Shutdown &amp;Warnings…</source>
        <translation>&amp;Warnungen vor dem Herunterfahren…</translation>
    </message>
    <message>
        <source>Show &amp;Alarms as Notifications</source>
        <translation>Weckrufe als Be&amp;nachrichtigungen zeigen</translation>
    </message>
    <message>
        <source>The choice for alarm notifications could not be kept.</source>
        <translation>Die Wahl für Weckruf-Benachrichtigungen konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Snooze Alarms</source>
        <translation>&amp;Schlummern</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 Minuten</translation>
    </message>
    <message>
        <source>1&amp;0 Minutes</source>
        <translation>1&amp;0 Minuten</translation>
    </message>
    <message>
        <source>15 &amp;Minutes</source>
        <translation>15 &amp;Minuten</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 Minuten</translation>
    </message>
    <message>
        <source>&amp;Keep Alarms</source>
        <translation>Weckzeiten &amp;merken</translation>
    </message>
    <message>
        <source>The choice for keeping alarms could not be kept.</source>
        <translation>Die Wahl, Weckzeiten zu merken, konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Daily Reminder &amp;Pass…</source>
        <translation>&amp;Tägliche Erinnerung…</translation>
    </message>
    <message>
        <source>Publish at &amp;Login</source>
        <translation>Bei der Anme&amp;ldung veröffentlichen</translation>
    </message>
    <message>
        <source>The choice to publish at login could not be kept.</source>
        <translation>Die Wahl, bei der Anmeldung zu veröffentlichen, konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>The occasion list could not be opened.</source>
        <translation>Die Anlassliste konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>There is no occasion list (%1) in the folder %2.

Create an empty occasion list there?</source>
        <translation>Im Ordner %2 gibt es keine Anlassliste (%1).

Dort eine leere Anlassliste anlegen?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>The occasion list could not be created.</source>
        <translation>Die Anlassliste konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The change could not be made.</source>
        <translation>Die Änderung konnte nicht vorgenommen werden.</translation>
    </message>
    <message>
        <source>The occasion list is not open (a backup closes it, for one). Click Refresh to open it, then make the change.</source>
        <translation>Die Anlassliste ist nicht geöffnet (eine Sicherung schließt sie zum Beispiel). Klicken Sie auf Aktualisieren, um sie zu öffnen, und nehmen Sie dann die Änderung vor.</translation>
    </message>
    <message>
        <source>The occasion list could not be read.</source>
        <translation>Die Anlassliste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The occasion list could not be read to its end.</source>
        <translation>Die Anlassliste konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>The occasion could not be found.</source>
        <translation>Der Anlass konnte nicht gefunden werden.</translation>
    </message>
    <message>
        <source>A new occasion could not be begun.</source>
        <translation>Ein neuer Anlass konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The occasion could not be deleted.</source>
        <translation>Der Anlass konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The occasion that was shown is no longer in %1; another program may have removed it.</source>
        <translation>Der angezeigte Anlass ist nicht mehr in %1; vielleicht hat ein anderes Programm ihn entfernt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <extracomment>%1 the name of the occasion&apos;s person, as typed</extracomment>
        <translation>Möchten Sie %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The Date you entered is invalid!</source>
        <translation>Das eingegebene Datum ist ungültig!</translation>
    </message>
    <message>
        <source>The occasion list could not be refreshed.</source>
        <translation>Die Anlassliste konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The alarm clock could not be shown.</source>
        <translation>Der Wecker konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The occasion list could not be printed.</source>
        <translation>Die Anlassliste konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The backup could not be made.</source>
        <translation>Die Sicherung konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Nudgeling could not be added to the startup programs.</source>
        <translation>Nudgeling konnte nicht zu den Startprogrammen hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The help could not be shown.</source>
        <translation>Die Hilfe konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The publish window could not be shown.</source>
        <translation>Das Fenster zum Veröffentlichen konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The choice for 29 February could not be kept.</source>
        <translation>Die Wahl für den 29. Februar konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Minutes before the alarm clock&apos;s shutdown time at which to warn, such as 10,5,1; 0 for no warnings. Now: %1</source>
        <translation>Minuten vor der Abschaltzeit des Weckers, zu denen gewarnt wird, etwa 10,5,1; 0 für keine Warnungen. Jetzt: %1</translation>
    </message>
    <message>
        <source>no warnings</source>
        <translation>keine Warnungen</translation>
    </message>
    <message>
        <source>Shutdown Warnings</source>
        <translation>Warnungen vor dem Herunterfahren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of minutes. Type whole minutes from 1 to %2 separated by commas, such as 10,5,1, or 0 for no warnings.</source>
        <translation>„%1“ ist keine Liste von Minuten. Geben Sie ganze Minuten von 1 bis %2 durch Kommas getrennt ein, etwa 10,5,1, oder 0 für keine Warnungen.</translation>
    </message>
    <message>
        <source>The choice for shutdown warnings could not be kept.</source>
        <translation>Die Wahl für Warnungen vor dem Herunterfahren konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The choice for snoozing alarms could not be kept.</source>
        <translation>Die Wahl für das Schlummern konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The daily reminder pass could not be changed.</source>
        <translation>Die tägliche Erinnerung konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>At what time of day should Nudgeling remind you? (for example 6:30 PM or 18:30)</source>
        <translation>Zu welcher Uhrzeit soll Nudgeling Sie erinnern? (zum Beispiel 18:30)</translation>
    </message>
    <message>
        <source>Daily Reminder Pass</source>
        <translation>Tägliche Erinnerung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day. Type it as 6:30 PM or 18:30.</source>
        <translation>„%1“ ist keine Uhrzeit. Geben Sie sie als 18:30 oder 6:30 PM ein.</translation>
    </message>
    <message>
        <source>The last change could not be saved.

%1

Retry to try again, Discard to close without the change, or Cancel to keep the window open with the change.</source>
        <translation>Die letzte Änderung konnte nicht gespeichert werden.

%1

Wiederholen, um es erneut zu versuchen, Verwerfen, um ohne die Änderung zu schließen, oder Abbrechen, um das Fenster mit der Änderung offen zu halten.</translation>
    </message>
    <message>
        <source>Brightdate: the last change could not be saved: %1</source>
        <extracomment>on the terminal; %1 why</extracomment>
        <translation>Brightdate: die letzte Änderung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Brightdate: the occasion as it was typed:</source>
        <extracomment>on the terminal, before each field&apos;s name and what was typed into it</extracomment>
        <translation>Brightdate: der Anlass, wie er eingegeben wurde:</translation>
    </message>
</context>
<context>
    <name>frmCountdown</name>
    <message>
        <source>Shut Down Computer</source>
        <translation>Computer herunterfahren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Postpone %n Minutes</source>
        <translation>
            <numerusform>Um %n Minute &amp;verschieben</numerusform>
            <numerusform>Um %n Minuten &amp;verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Shut &amp;Down Now</source>
        <translation>&amp;Jetzt herunterfahren</translation>
    </message>
    <message>
        <source>The computer shuts down in 1 second.</source>
        <translation>Der Computer fährt in 1 Sekunde herunter.</translation>
    </message>
    <message numerus="yes">
        <source>The computer shuts down in %n seconds.</source>
        <translation>
            <numerusform>Der Computer fährt in %n Sekunde herunter.</numerusform>
            <numerusform>Der Computer fährt in %n Sekunden herunter.</numerusform>
        </translation>
    </message>
</context>
</TS>
