<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>DialogiOkienne</name>
    <message>
        <source>&amp;Tak</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>MaleOkna</name>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>OkresRaportu</name>
    <message>
        <source>Raport PDF</source>
        <translation>PDF report</translation>
    </message>
</context>
<context>
    <name>PoleObrazu</name>
    <message>
        <source>Wykonaj zdjęcie</source>
        <translation>Take a picture</translation>
    </message>
    <message>
        <source>lub wczytaj plik graficzny</source>
        <translation>or load a picture file</translation>
    </message>
</context>
<context>
    <name>PomiarAuto</name>
    <message>
        <source>Sesja pomiarowa</source>
        <translation>Measurement session</translation>
    </message>
</context>
<context>
    <name>PowierzchniaObrazu</name>
    <message>
        <source>Dopasuj</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Dopasuj obraz do okna (Ctrl+0)</source>
        <translation>Fit the picture to the window (Ctrl+0)</translation>
    </message>
    <message>
        <source>Widok +</source>
        <translation>View +</translation>
    </message>
    <message>
        <source>Powiększ widok obrazu (Ctrl++ lub Ctrl+kółko myszy)</source>
        <translation>Zoom the view in (Ctrl++ or Ctrl+mouse wheel)</translation>
    </message>
    <message>
        <source>Widok -</source>
        <translation>View -</translation>
    </message>
    <message>
        <source>Pomniejsz widok obrazu (Ctrl+- lub Ctrl+kółko myszy)</source>
        <translation>Zoom the view out (Ctrl+- or Ctrl+mouse wheel)</translation>
    </message>
    <message>
        <source>Widok obrazu w skali 1:1 (Ctrl+1)</source>
        <translation>View the picture at 1:1 (Ctrl+1)</translation>
    </message>
</context>
<context>
    <name>PrzyciskiObrazu</name>
    <message>
        <source>Rozjaśnij</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>Przyciemnij</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>zwiększ ostrość</source>
        <translation>sharpen</translation>
    </message>
    <message>
        <source>Inwersja kolorów</source>
        <translation>Invert colours</translation>
    </message>
    <message>
        <source>Zmień na odcienie szarości</source>
        <translation>Convert to greyscale</translation>
    </message>
    <message>
        <source>Zmień na Czarno-Biały</source>
        <translation>Convert to black and white</translation>
    </message>
    <message>
        <source>Oryginalny obraz</source>
        <translation>Original picture</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>Wprowadź nazwę</source>
        <translation>Enter a name</translation>
    </message>
</context>
<context>
    <name>UrzadzeniaSesji</name>
    <message>
        <source>Skanowanie</source>
        <translation>Scanning</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::BadanieMiernikaOkno</name>
    <message>
        <source>Badanie miernika</source>
        <translation>Gauge study</translation>
    </message>
    <message>
        <source>Zestaw</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Parametr</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Wartość wzorca</source>
        <translation>Reference value</translation>
    </message>
    <message>
        <source>Tolerancja T</source>
        <translation>Tolerance T</translation>
    </message>
    <message>
        <source>Liczba pomiarów</source>
        <translation>Number of measurements</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>&amp;Rozpocznij badanie</source>
        <translation>&amp;Start the study</translation>
    </message>
    <message>
        <source>Zmierz &amp;ręcznie</source>
        <translation>Measure &amp;manually</translation>
    </message>
    <message>
        <source>Zmierz &amp;automatycznie</source>
        <translation>Measure &amp;automatically</translation>
    </message>
    <message>
        <source>&amp;Usuń ostatni pomiar</source>
        <translation>&amp;Remove the last measurement</translation>
    </message>
    <message>
        <source>&amp;Zapisz badanie</source>
        <translation>Sa&amp;ve the study</translation>
    </message>
    <message>
        <source>Wynik do &amp;PDF</source>
        <translation>Result to &amp;PDF</translation>
    </message>
    <message>
        <source>Zam&amp;knij</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Cg</source>
        <translation>Cg</translation>
    </message>
    <message>
        <source>Cgk</source>
        <translation>Cgk</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Assessment</translation>
    </message>
    <message>
        <source>Wykonane badania zestawu:</source>
        <translation>Studies done on this set:</translation>
    </message>
    <message>
        <source>Zapisz wynik badania</source>
        <translation>Save the study&apos;s result</translation>
    </message>
    <message>
        <source>Pliki PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Zatrzymaj</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Rozpocząć nowe badanie ?<byte value="xd"/>Zebrane wartości zostaną odrzucone.</source>
        <translation>Start a new study?<byte value="xd"/>The values collected so far will be discarded.</translation>
    </message>
    <message>
        <source>Podaj wartość wzorca.</source>
        <translation>Enter the reference value.</translation>
    </message>
    <message>
        <source>Podaj tolerancję T.</source>
        <translation>Enter the tolerance T.</translation>
    </message>
    <message>
        <source>Badanie nie jest zakończone i nie zostanie zapisane.<byte value="xd"/>Czy zakończyć ?</source>
        <translation>The study is not finished and will not be saved.<byte value="xd"/>Close anyway?</translation>
    </message>
    <message>
        <source>Raport PDF</source>
        <translation>PDF report</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::DialogFormatuKamery</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Rozdzielczość:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Format pikseli:</source>
        <translation>Pixel format:</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::DialogWyswietlania</name>
    <message>
        <source>Wyświetlanie</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Dopasuj obraz do okna podglądu</source>
        <translation>Fit the picture to the preview window</translation>
    </message>
    <message>
        <source>Pokazuj obraz w rzeczywistej wielkości</source>
        <translation>Show the picture at its actual size</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::DialogZrodlaKamery</name>
    <message>
        <source>Źródło</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Źródło obrazu nie ma własnych ustawień.</source>
        <translation>This picture source has no settings of its own.</translation>
    </message>
    <message>
        <source>Przywróć domyślne</source>
        <translation>Restore defaults</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Haslo</name>
    <message>
        <source>Wprowadź hasło dostępu :</source>
        <translation>Enter the access password:</translation>
    </message>
    <message>
        <source>&amp;Rozpocznij</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source> Uruchom program (możliwość obsługi opcji wynika z podanego hasła).</source>
        <translation> Start the program (the options available depend on the password given).</translation>
    </message>
    <message>
        <source> Wprowadź hasło dostępu do programu.</source>
        <translation> Enter the program&apos;s access password.</translation>
    </message>
    <message>
        <source>Wyślij wiadomość (e`mail) do autorów programu.</source>
        <translation>Send a message (e-mail) to the program&apos;s authors.</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::IDDanychOkno</name>
    <message>
        <source>Identyfikacja danych pomiarowych</source>
        <translation>Identification of the measured data</translation>
    </message>
    <message>
        <source>Zatwierdź - Enter</source>
        <translation>Confirm - Enter</translation>
    </message>
    <message>
        <source>Anuluj - Esc</source>
        <translation>Cancel - Esc</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Imagomet</name>
    <message>
        <source>KOVA Rudu - Imagomet</source>
        <translation>KOVA Rudu - Imagomet</translation>
    </message>
    <message>
        <source>Now&amp;y</source>
        <translation>Ne&amp;w</translation>
    </message>
    <message>
        <source>Nowy &amp;wg.</source>
        <translation>New &amp;based on</translation>
    </message>
    <message>
        <source>Pop&amp;raw</source>
        <translation>Ed&amp;it</translation>
    </message>
    <message>
        <source>U&amp;suń</source>
        <translation>Dele&amp;te</translation>
    </message>
    <message>
        <source>Edytuj &amp;zawartość zestawu</source>
        <translation>Edit the set&apos;s &amp;contents</translation>
    </message>
    <message>
        <source>Us&amp;tawienia</source>
        <translation>Setting&amp;s</translation>
    </message>
    <message>
        <source>&amp;Pomiar</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;Automat</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Działania</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Niezgodność</source>
        <translation>Non-conformity</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Assessment</translation>
    </message>
    <message>
        <source>&amp;Nauczanie</source>
        <translation>Teac&amp;hing</translation>
    </message>
    <message>
        <source>&amp;Kalibracja</source>
        <translation>Calib&amp;ration</translation>
    </message>
    <message>
        <source>K&amp;opiuj</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>&amp;Usuń pomiar</source>
        <translation>&amp;Delete measurement</translation>
    </message>
    <message>
        <source>&amp;Logowanie</source>
        <translation>&amp;Log in</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Badanie &amp;miernika</source>
        <translation>&amp;Gauge study</translation>
    </message>
    <message>
        <source>Lp</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nazwa parametru</source>
        <translation>Parameter name</translation>
    </message>
    <message>
        <source>Zmienne</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>SPC</source>
        <translation>SPC</translation>
    </message>
    <message>
        <source>&amp;Nowy</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Usuń</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Analityka SPC</source>
        <translation>SPC analytics</translation>
    </message>
    <message>
        <source>Analityka SPC wyłączona</source>
        <translation>SPC analytics off</translation>
    </message>
    <message>
        <source>Niedostępne:
%1</source>
        <translation>Not available:
%1</translation>
    </message>
    <message>
        <source>Skopiowano do SCHOWKA.</source>
        <translation>Copied to the CLIPBOARD.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ostatni pomiar tego zestawu nie jest już najnowszy na karcie - Przerywam !</source>
        <translation>This set&apos;s last measurement is no longer the newest on the chart - Stopping!</translation>
    </message>
    <message>
        <source>Brak zdefiniowanych parametrów kontroli - Przerywam !</source>
        <translation>No inspection parameters defined - Stopping!</translation>
    </message>
    <message>
        <source>Czy zakończyć program ?</source>
        <translation>Exit the program?</translation>
    </message>
    <message>
        <source>Nowy w&amp;g.</source>
        <translation>New based &amp;on</translation>
    </message>
    <message>
        <source>&amp;Popraw</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Kliknięcia</source>
        <translation>C&amp;licks</translation>
    </message>
    <message>
        <source>Spraw&amp;dź</source>
        <translation>Chec&amp;k</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::KOVA</name>
    <message>
        <source>Lp</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nazwa parametru [jednostka]</source>
        <translation>Parameter name [unit]</translation>
    </message>
    <message>
        <source>Nominał</source>
        <translation>Nominal</translation>
    </message>
    <message>
        <source>GWG</source>
        <translation>USL</translation>
    </message>
    <message>
        <source>DWG</source>
        <translation>LSL</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::KalibracjaObiektywuOkno</name>
    <message>
        <source>Kalibracja obiektywu</source>
        <translation>Lens calibration</translation>
    </message>
    <message>
        <source>Wskaż zdjęcia tarczy kalibracyjnej</source>
        <translation>Choose photos of the calibration target</translation>
    </message>
    <message>
        <source>Zapisz tarczę do druku</source>
        <translation>Save the target for printing</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Wczytaj zdjęcie tarczy leżącej na stole pomiarowym</source>
        <translation>Load a photo of the target lying on the measuring table</translation>
    </message>
    <message>
        <source>Szachownica</source>
        <translation>Chessboard</translation>
    </message>
    <message>
        <source>Siatka kropek</source>
        <translation>Dot grid</translation>
    </message>
    <message>
        <source>Tarcza:</source>
        <translation>Target:</translation>
    </message>
    <message>
        <source>Punkty w rzędzie:</source>
        <translation>Points per row:</translation>
    </message>
    <message>
        <source>Punkty w kolumnie:</source>
        <translation>Points per column:</translation>
    </message>
    <message>
        <source>Podziałka:</source>
        <translation>Pitch:</translation>
    </message>
    <message>
        <source>Szachownica: liczba wewnętrznych narożników pól; siatka: liczba kropek</source>
        <translation>Chessboard: the number of inner corners of the squares; grid: the number of dots</translation>
    </message>
    <message>
        <source>&amp;Dodaj zdjęcia tarczy…</source>
        <translation>&amp;Add photos of the target…</translation>
    </message>
    <message>
        <source>Usuń zdjęcia z listy</source>
        <translation>Remove the photos from the list</translation>
    </message>
    <message>
        <source>&amp;Znajdź tarczę i dopasuj</source>
        <translation>&amp;Find the target and fit</translation>
    </message>
    <message>
        <source>Zapi&amp;sz kalibrację obiektywu</source>
        <translation>&amp;Save the lens calibration</translation>
    </message>
    <message>
        <source>&amp;Usuń kalibrację obiektywu zestawu</source>
        <translation>&amp;Delete the set&apos;s lens calibration</translation>
    </message>
    <message>
        <source>Zapisz tarczę do druku…</source>
        <translation>Save the target for printing…</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Usunąć kalibrację obiektywu zestawu? Punkty będą przeliczane skalą K_X, K_Y.</source>
        <translation>Delete the set&apos;s lens calibration? The points will be converted with the K_X, K_Y scale.</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Klikniecia</name>
    <message>
        <source>Opis kliknięć</source>
        <translation>Click descriptions</translation>
    </message>
    <message>
        <source>Nr kliknięcia</source>
        <translation>Click no.</translation>
    </message>
    <message>
        <source>Na obrazie</source>
        <translation>On picture</translation>
    </message>
    <message>
        <source>Opis kliknięcia</source>
        <translation>Click description</translation>
    </message>
    <message>
        <source>Usuń zapis</source>
        <translation>Delete the entry</translation>
    </message>
    <message>
        <source>&amp;Zapisz zmiany</source>
        <translation>&amp;Save changes</translation>
    </message>
    <message>
        <source>&amp;Anuluj zmiany</source>
        <translation>&amp;Discard changes</translation>
    </message>
    <message>
        <source>Rodzaj kliknięcia:</source>
        <translation>Click kind:</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Niezgodnosc</name>
    <message>
        <source>Niezgodności</source>
        <translation>Non-conformities</translation>
    </message>
    <message>
        <source>Nazwa niezgodności</source>
        <translation>Non-conformity name</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Notatka</name>
    <message>
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>TAB -</source>
        <translation>TAB -</translation>
    </message>
    <message>
        <source>- Esc</source>
        <translation>- Esc</translation>
    </message>
    <message>
        <source>Enter -</source>
        <translation>Enter -</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::NowySPC</name>
    <message>
        <source>Ocena parametru wykonywana przez pomiar</source>
        <translation>Parameter judged by measurement</translation>
    </message>
    <message>
        <source>Ocena parametru wykonywana przez porównanie</source>
        <translation>Parameter judged by comparison</translation>
    </message>
    <message>
        <source>Definicja parametru</source>
        <translation>Parameter definition</translation>
    </message>
    <message>
        <source>zmierzoną wartość</source>
        <translation>the measured value</translation>
    </message>
    <message>
        <source>zmierzoną wartość + nominał</source>
        <translation>the measured value + nominal</translation>
    </message>
    <message>
        <source>Wstaw do formuły</source>
        <translation>Insert into the formula</translation>
    </message>
    <message>
        <source>Usuń powiązanie</source>
        <translation>Remove the link</translation>
    </message>
    <message>
        <source>KOVA Rudu - SPC</source>
        <translation>KOVA Rudu - SPC</translation>
    </message>
    <message>
        <source>Czy ukryć kartę kontrolną ?</source>
        <translation>Hide the control chart?</translation>
    </message>
    <message>
        <source>Enter - &amp;Zapisz</source>
        <translation>Enter - &amp;Save</translation>
    </message>
    <message>
        <source>Esc - &amp;Anuluj</source>
        <translation>Esc - &amp;Cancel</translation>
    </message>
    <message>
        <source>Typ parametru:</source>
        <translation>Parameter type:</translation>
    </message>
    <message>
        <source>Nazwa parametru:</source>
        <translation>Parameter name:</translation>
    </message>
    <message>
        <source>Nominał:</source>
        <translation>Nominal:</translation>
    </message>
    <message>
        <source>Górny wymiar graniczny (GWG, TG)</source>
        <translation>Upper limit of size (USL, UT)</translation>
    </message>
    <message>
        <source>Dolny wymiar graniczny (DWG, TD)</source>
        <translation>Lower limit of size (LSL, LT)</translation>
    </message>
    <message>
        <source>Format wyświetlania liczby:</source>
        <translation>Number display format:</translation>
    </message>
    <message>
        <source>(0.0 oznacza precyzję np 23,4; 0.00 np 23,47)</source>
        <translation>(0.0 means a precision like 23.4; 0.00 like 23.47)</translation>
    </message>
    <message>
        <source>Wynik wyświetlaj jako:</source>
        <translation>Show the result as:</translation>
    </message>
    <message>
        <source>Zmień wartość pomiaru o:</source>
        <translation>Correct the measured value by:</translation>
    </message>
    <message>
        <source>(pomiar skorygowany będzie o podaną wartość)</source>
        <translation>(the measurement is corrected by this value)</translation>
    </message>
    <message>
        <source>Definicja pomiaru (formuła):</source>
        <translation>Measurement definition (formula):</translation>
    </message>
    <message>
        <source>Pomiar na obrazie numer:</source>
        <translation>Measured on picture number:</translation>
    </message>
    <message>
        <source>KOVA ID:</source>
        <translation>KOVA ID:</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::OcenaPom</name>
    <message>
        <source>Ocena stabilności parametrów</source>
        <translation>Parameter stability assessment</translation>
    </message>
    <message>
        <source>Dowolny klawisz aby zamknąć okno</source>
        <translation>Press any key to close the window</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Okno</name>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::OknoListy</name>
    <message>
        <source>Liczba niezgodności</source>
        <translation>Number of non-conformities</translation>
    </message>
    <message>
        <source>- Enter</source>
        <translation>- Enter</translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Dodaj i&amp;nne</source>
        <translation>Add o&amp;ther</translation>
    </message>
    <message>
        <source>Enter -</source>
        <translation>Enter -</translation>
    </message>
    <message>
        <source>- Esc</source>
        <translation>- Esc</translation>
    </message>
    <message>
        <source>Nowe</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::OknoN</name>
    <message>
        <source>Opis kliknięcia</source>
        <translation>Click description</translation>
    </message>
    <message>
        <source>Opis:</source>
        <translation>Description:</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::OknoP</name>
    <message>
        <source>Zestaw</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Nazwa obrazu:</source>
        <translation>Picture name:</translation>
    </message>
    <message>
        <source>Obraz główny:</source>
        <translation>Main picture:</translation>
    </message>
    <message>
        <source>Obraz pomocniczy:</source>
        <translation>Auxiliary picture:</translation>
    </message>
    <message>
        <source>Wskaż obraz główny</source>
        <translation>Choose the main picture</translation>
    </message>
    <message>
        <source>Wskaż obraz pomocniczy</source>
        <translation>Choose the auxiliary picture</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::OknoPostepu</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Przerywanie…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::OkresRaportu</name>
    <message>
        <source>Zapisano plik %1</source>
        <translation>Saved the file %1</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Raport PDF - okres</source>
        <translation>PDF report - period</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Od dnia:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Do dnia:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Raport PDF</source>
        <translation>PDF report</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <translation>CSV export</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::PoKalibracja</name>
    <message>
        <source>KALIBRACJA</source>
        <translation>CALIBRATION</translation>
    </message>
    <message>
        <source>Wskaż obraz/zdjęcie detalu</source>
        <translation>Choose a picture/photo of the part</translation>
    </message>
    <message>
        <source>Kalibrowany WYMIAR</source>
        <translation>Calibrated DIMENSION</translation>
    </message>
    <message>
        <source>Powiększ obraz (klawisz +)</source>
        <translation>Zoom in (key +)</translation>
    </message>
    <message>
        <source>Pomniejsz obraz (klawisz -)</source>
        <translation>Zoom out (key -)</translation>
    </message>
    <message>
        <source>Obraz w skali 1:1 (klawisz 1)</source>
        <translation>Picture at 1:1 (key 1)</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Wyświetl / ukryj linie pomocnicze (klawisz L)</source>
        <translation>Show / hide the guide lines (key L)</translation>
    </message>
    <message>
        <source>Wymiar</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>► Pomiar 8</source>
        <translation>► Measurement 8</translation>
    </message>
    <message>
        <source>&amp;Zapisz wyniki kalibracji</source>
        <translation>Sa&amp;ve the calibration</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Kamera</source>
        <translation>&amp;Camera</translation>
    </message>
    <message>
        <source>&amp;Skaner</source>
        <translation>&amp;Scanner</translation>
    </message>
    <message>
        <source> Celownik X= %1 Y= %2</source>
        <translation> Crosshair X= %1 Y= %2</translation>
    </message>
    <message>
        <source> Zoom = %1</source>
        <translation> Zoom = %1</translation>
    </message>
    <message>
        <source>KALIBRACJA - REJESTRACJA</source>
        <translation>CALIBRATION - RECORDING</translation>
    </message>
    <message>
        <source>Kalibracja &amp;obiektywu…</source>
        <translation>&amp;Lens calibration…</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::PoNauczanie</name>
    <message>
        <source>Nauczanie</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <source>Wskaż obraz/zdjęcie detalu</source>
        <translation>Choose a picture/photo of the part</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Zwiększ wielkość wskaźnika</source>
        <translation>Enlarge the marker</translation>
    </message>
    <message>
        <source>Zmniejsz wielkość wskaźnika</source>
        <translation>Shrink the marker</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Wyczyść wskazane położenia punktów</source>
        <translation>Clear the points&apos; marked positions</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Przywróć zapisane położenia punktów</source>
        <translation>Restore the points&apos; saved positions</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Zapisz NAUCZANIE</source>
        <translation>Sa&amp;ve the TEACHING</translation>
    </message>
    <message>
        <source> Celownik X= %1 Y= %2</source>
        <translation> Crosshair X= %1 Y= %2</translation>
    </message>
    <message>
        <source> Wczytaj obraz detalu przyciskiem „Plik”.</source>
        <translation> Load a picture of the part with the “File” button.</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Podglad</name>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Nie można wyświetlić obrazu.
%1</source>
        <translation>The picture cannot be shown.
%1</translation>
    </message>
    <message>
        <source>Znaleziony punkt</source>
        <translation>Point found</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Pomiar</name>
    <message>
        <source>Zdjęcia z aparatu nie będą pobierane: obrazy w obserwowanym katalogu są usuwane, a wskazany katalog należy do plików stanowiska. Wskaż w ustawieniach (zakładka &quot;Akwizycja&quot;) osobny katalog tylko na zdjęcia.<byte value="xd"/></source>
        <translation>Photos from the camera will not be taken in: pictures in the watched folder are deleted, and the folder given belongs to the station&apos;s files. Choose a separate folder just for photos in the settings (the &quot;Acquisition&quot; tab).<byte value="xd"/></translation>
    </message>
    <message>
        <source> Położenie: X=%1 Y=%2</source>
        <translation> Position: X=%1 Y=%2</translation>
    </message>
    <message>
        <source>Sesja pomiarowa</source>
        <translation>Measurement session</translation>
    </message>
    <message>
        <source>Wskaż obraz/zdjęcie detalu</source>
        <translation>Choose a picture/photo of the part</translation>
    </message>
    <message>
        <source>K</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Włącz / Wyłącz szukanie krawędzi (klawisz S)</source>
        <translation>Turn the edge search on / off (key S)</translation>
    </message>
    <message>
        <source>Pokaż / ukryj wskazane punkty pomiarowe</source>
        <translation>Show / hide the marked measuring points</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Wyświetl / ukryj linie pomocnicze (klawisz L)</source>
        <translation>Show / hide the guide lines (key L)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Pokaż / ukryj wymiary i wartości na obrazie</source>
        <translation>Show / hide the dimensions and values on the picture</translation>
    </message>
    <message>
        <source>G</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Grabie: przeciągnij wzdłuż krawędzi, aby postawić rząd punktów dopasowania</source>
        <translation>Rake: drag along an edge to place a row of fitting points</translation>
    </message>
    <message>
        <source>Lu</source>
        <translation>Mg</translation>
    </message>
    <message>
        <source>Włącz / Wyłącz lokalne powiększenie</source>
        <translation>Turn the magnifier on / off</translation>
    </message>
    <message>
        <source> Powiększenie obrazu: %1</source>
        <translation> Picture zoom: %1</translation>
    </message>
    <message>
        <source> Powiększenie lupy: %1</source>
        <translation> Magnifier zoom: %1</translation>
    </message>
    <message>
        <source>Stół pomiarowy niedostępny</source>
        <translation>Measuring table not available</translation>
    </message>
    <message>
        <source>Zapisz z&amp;mierzone</source>
        <translation>Save &amp;measured</translation>
    </message>
    <message>
        <source>Pomiar &amp;Automatyczny</source>
        <translation>&amp;Automatic measurement</translation>
    </message>
    <message>
        <source>Zapisz &amp;wszystko</source>
        <translation>Save a&amp;ll</translation>
    </message>
    <message>
        <source>&amp;Zmierz następny detal</source>
        <translation>Measure the &amp;next part</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Kamera</source>
        <translation>&amp;Camera</translation>
    </message>
    <message>
        <source>&amp;Skaner</source>
        <translation>&amp;Scanner</translation>
    </message>
    <message>
        <source>P&amp;rzyjmij do badania</source>
        <translation>Acce&amp;pt into the study</translation>
    </message>
    <message>
        <source>Korekta położenia</source>
        <translation>Position correction</translation>
    </message>
    <message>
        <source>Korekta położenia w osi X</source>
        <translation>Position correction along X</translation>
    </message>
    <message>
        <source>Korekta położenia w osi Y</source>
        <translation>Position correction along Y</translation>
    </message>
    <message>
        <source> Wielkość: X= %1 Y= %2</source>
        <translation> Size: X= %1 Y= %2</translation>
    </message>
    <message>
        <source>Wskaż %1 punkt pomiarowy.</source>
        <translation>Mark measuring point %1.</translation>
    </message>
    <message>
        <source>Zapisywanie…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Sesja pomiarowa - BADANIE MIERNIKA</source>
        <translation>Measurement session - GAUGE STUDY</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::PomiarAuto</name>
    <message>
        <source>&amp;Ręcznie</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Zatrzymaj pomiar automatyczny</source>
        <translation>Stop the automatic measurement</translation>
    </message>
    <message>
        <source>Uruchom pomiar automatyczny</source>
        <translation>Start the automatic measurement</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Probka</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Próbka</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Wartości</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Granice obowiązujące dla próbki</source>
        <translation>Limits in force for the sample</translation>
    </message>
    <message>
        <source>Zapisy jakości</source>
        <translation>Quality records</translation>
    </message>
    <message>
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Działanie naprawcze</source>
        <translation>Corrective action</translation>
    </message>
    <message>
        <source>Niezgodność</source>
        <translation>Non-conformity</translation>
    </message>
    <message>
        <source>Zdjęcia archiwum</source>
        <translation>Archive photos</translation>
    </message>
    <message>
        <source>Błąd odczytu: %1</source>
        <translation>Read error: %1</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::RamkaWykresuOkno</name>
    <message>
        <source>Raport PDF…</source>
        <translation>PDF report…</translation>
    </message>
    <message>
        <source>Eksport CSV…</source>
        <translation>CSV export…</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::StabProces</name>
    <message>
        <source>Objawy niestabilności procesu - przyczyny / działania naprawcze</source>
        <translation>Signs of process instability - causes / corrective actions</translation>
    </message>
    <message>
        <source>Nazwa działania naprawczego</source>
        <translation>Corrective action name</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Ustawienia</name>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Akwizycja</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Krawędzie</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Karty kontrolne</source>
        <translation>Control charts</translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Status Code: %1</source>
        <translation>Status Code: %1</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Error: %1 %2</translation>
    </message>
    <message>
        <source>z systemu</source>
        <translation>from the system</translation>
    </message>
    <message>
        <source>polski</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Język:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>(zmiana działa po ponownym uruchomieniu programu)</source>
        <translation>(a change takes effect when the program is started again)</translation>
    </message>
    <message>
        <source>Jak ma działać program</source>
        <translation>How the program works</translation>
    </message>
    <message>
        <source>Czy Imagomet ma współpracować z programem KOVA Rudu - SPC ?</source>
        <translation>Should Imagomet work with the KOVA Rudu - SPC program?</translation>
    </message>
    <message>
        <source>Czy pracownik może KALIBROWAĆ zestawy pomiarowe ?</source>
        <translation>May the operator CALIBRATE measurement sets?</translation>
    </message>
    <message>
        <source>Czy pracownik może &quot;NAUCZAĆ&quot; zestawy pomiarowe jak mierzyć ?</source>
        <translation>May the operator &quot;TEACH&quot; measurement sets how to measure?</translation>
    </message>
    <message>
        <source>Czy pracownik może &quot;EDYTOWAĆ&quot; OBRAZ w trakcie pomiaru ?</source>
        <translation>May the operator &quot;EDIT&quot; the PICTURE while measuring?</translation>
    </message>
    <message>
        <source>Czy pracownik może EDYTOWAĆ metody WSKAZYWANIA punktów ?</source>
        <translation>May the operator EDIT how points are MARKED?</translation>
    </message>
    <message>
        <source>Opisuj punkty pomiarowe kolejnymi numerami &quot;kliknięć&quot;</source>
        <translation>Label the measuring points with the &quot;click&quot; numbers</translation>
    </message>
    <message>
        <source>Pokazuj linie wspomagające pozycjonowanie kolejnych &quot;kliknięć&quot;</source>
        <translation>Show guide lines for placing the next &quot;clicks&quot;</translation>
    </message>
    <message>
        <source>Wyświetlaj pomiary na obrazie mierzonego detalu</source>
        <translation>Show the measurements on the part&apos;s picture</translation>
    </message>
    <message>
        <source>Pomiar wyświetl przy ostatnim &quot;kliknięciu&quot;</source>
        <translation>Show the measurement at the last &quot;click&quot;</translation>
    </message>
    <message>
        <source>Po wykonaniu serii pomiarów zamknij okno pomiarowe i pokaż karty kontrolne</source>
        <translation>After a series of measurements close the measurement window and show the control charts</translation>
    </message>
    <message>
        <source>Informuj o braku dopasowania przetwarzanego obrazu z wzorcem</source>
        <translation>Warn when the picture does not match the reference</translation>
    </message>
    <message>
        <source>Pozwól na pomiary ręczne wykonywane &quot;lupą&quot; w powiększeniu x</source>
        <translation>Allow manual measurements with the &quot;magnifier&quot; at zoom x</translation>
    </message>
    <message>
        <source>Czcionka:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>wielkość:</source>
        <translation>size:</translation>
    </message>
    <message>
        <source>kolor:</source>
        <translation>colour:</translation>
    </message>
    <message>
        <source>Archiwum obrazów</source>
        <translation>Picture archive</translation>
    </message>
    <message>
        <source>Ścieżka:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Unikatowa nazwa stacji pomiarowej:</source>
        <translation>Unique name of the measuring station:</translation>
    </message>
    <message>
        <source>Niska jakość, mały plik</source>
        <translation>Low quality, small file</translation>
    </message>
    <message>
        <source>Wysoka jakość, duży plik</source>
        <translation>High quality, large file</translation>
    </message>
    <message>
        <source>Obrazy archiwalne</source>
        <translation>Archive pictures</translation>
    </message>
    <message>
        <source>Praca z obrazem z KAMERY</source>
        <translation>Working with pictures from the CAMERA</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Wyświetlanie</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Źródło</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Wskaż źródło obrazu:</source>
        <translation>Choose the picture source:</translation>
    </message>
    <message>
        <source>Praca z obrazem  ze SKANERA</source>
        <translation>Working with pictures from the SCANNER</translation>
    </message>
    <message>
        <source>Wskaż źródło obrazu</source>
        <translation>Choose the picture source</translation>
    </message>
    <message>
        <source>Brak dostępnych źródeł obrazu. Podłącz źróło lub zainstaluj odpowiednie sterowniki !</source>
        <translation>No picture sources available. Connect a source or install the right drivers!</translation>
    </message>
    <message>
        <source>Praca z obrazem z APARATU FOTOGRAFICZNEGO</source>
        <translation>Working with pictures from a PHOTO CAMERA</translation>
    </message>
    <message>
        <source>Usuń plik</source>
        <translation>Delete the file</translation>
    </message>
    <message>
        <source>Kopiuj do:</source>
        <translation>Copy to:</translation>
    </message>
    <message>
        <source>Po zakończeniu:</source>
        <translation>When done:</translation>
    </message>
    <message>
        <source>Obrazy foto IN</source>
        <translation>Photo pictures IN</translation>
    </message>
    <message>
        <source>Obrazy foto OUT</source>
        <translation>Photo pictures OUT</translation>
    </message>
    <message>
        <source>Stół pomiarowy</source>
        <translation>Measuring table</translation>
    </message>
    <message>
        <source>Liniały stołu pomiarowego podłączono do portu COM nr:</source>
        <translation>The measuring table&apos;s scales are on COM port no.:</translation>
    </message>
    <message>
        <source>Wejścia multipleksera DMX:  X</source>
        <translation>DMX multiplexer inputs:  X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Praca automatyczna</source>
        <translation>Automatic operation</translation>
    </message>
    <message>
        <source>Czujnik startu pomiaru automatycznego podłączono do portu COM nr:</source>
        <translation>The automatic measurement&apos;s start sensor is on COM port no.:</translation>
    </message>
    <message>
        <source>Częstość zapisu danych w trybie pracy automatycznej (0 - brak zapisu):</source>
        <translation>How often automatic operation stores data (0 - never):</translation>
    </message>
    <message>
        <source>Porównywanie</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Obrazy są identyczne gdy różnią się położeniem mniej niż</source>
        <translation>Pictures are identical when their positions differ by less than</translation>
    </message>
    <message>
        <source>% pikseli</source>
        <translation>% of pixels</translation>
    </message>
    <message>
        <source>Wykrywanie krawędzi</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Włącz wspomaganie rozpoznawania krawędzi</source>
        <translation>Turn on edge detection assistance</translation>
    </message>
    <message>
        <source>Czy filtrować szum na obrazie Czarno-Białym ?</source>
        <translation>Filter the noise on the black and white picture?</translation>
    </message>
    <message>
        <source>Wskazuj najbliższą krawędź z dokładnością do ułamka piksela</source>
        <translation>Find the nearest edge to a fraction of a pixel</translation>
    </message>
    <message>
        <source>Przykład</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Podwójne kliknięcie: inny obraz</source>
        <translation>Double click: another picture</translation>
    </message>
    <message>
        <source>Wskaż katalog</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Wskaż obraz/zdjęcie detalu</source>
        <translation>Choose a picture/photo of the part</translation>
    </message>
    <message>
        <source>Reguły przebiegu zaznaczane na kartach kontrolnych i w ocenie stabilności</source>
        <translation>Run rules marked on the control charts and in the stability assessment</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::WyborKarty</name>
    <message>
        <source>%1 - wybór karty</source>
        <translation>%1 - choose a chart</translation>
    </message>
    <message>
        <source>Nie wskazano karty ani próbki. Na której karcie zapisać (najnowsza próbka) ?</source>
        <translation>No chart or sample was chosen. On which chart should it be saved (the newest sample)?</translation>
    </message>
    <message>
        <source>&amp;Wybierz</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::WyborSkanera</name>
    <message>
        <source>Wskaż źródło obrazu</source>
        <translation>Choose the picture source</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Nie znaleziono skanerów.</source>
        <translation>No scanners found.</translation>
    </message>
    <message>
        <source>Szukam skanerów...</source>
        <translation>Looking for scanners...</translation>
    </message>
    <message>
        <source>Przerwij szukanie</source>
        <translation>Stop searching</translation>
    </message>
    <message>
        <source>Szukanie przerwane.</source>
        <translation>Search stopped.</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::ZdolnoscProcesu</name>
    <message>
        <source>Zdolność procesu - %1</source>
        <translation>Process capability - %1</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>imagomet::ui::Zestaw</name>
    <message>
        <source>Główny</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Pomocniczy</source>
        <translation>Auxiliary</translation>
    </message>
    <message>
        <source>Pomiar automatyczny</source>
        <translation>Automatic measurement</translation>
    </message>
    <message>
        <source>Liczba powtórzeń pomiaru:</source>
        <translation>Number of measurement repeats:</translation>
    </message>
    <message>
        <source>Liczba przetwarzanych obrazów:</source>
        <translation>Number of pictures processed:</translation>
    </message>
    <message>
        <source>Dodaj obraz</source>
        <translation>Add a picture</translation>
    </message>
    <message>
        <source>W górę</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Załączony(e) obraz(y):</source>
        <translation>Attached picture(s):</translation>
    </message>
    <message>
        <source>Główny(e)</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Pomocniczy(e)</source>
        <translation>Auxiliary</translation>
    </message>
    <message>
        <source>Rysunek główny:</source>
        <translation>Main drawing:</translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Usuń obraz</source>
        <translation>Remove the picture</translation>
    </message>
    <message>
        <source>W dół</source>
        <translation>Down</translation>
    </message>
</context>
</TS>
