<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>BadanieMiernika</name>
    <message>
        <source>Wybierz parametr badania.</source>
        <translation>Choose the parameter of the study.</translation>
    </message>
    <message>
        <source>Tolerancja T musi być większa od zera.</source>
        <translation>Tolerance T must be greater than zero.</translation>
    </message>
    <message>
        <source>Liczba pomiarów musi wynosić od %1 do %2.</source>
        <translation>The number of measurements must be between %1 and %2.</translation>
    </message>
    <message>
        <source>Badanie nie jest rozpoczęte.</source>
        <translation>The study has not been started.</translation>
    </message>
    <message>
        <source>Nie zapisano badania miernika:<byte value="xd"/>%1</source>
        <translation>The gauge study was not saved:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Parametr %1 nie jest jeszcze zmierzony.</source>
        <translation>Parameter %1 has not been measured yet.</translation>
    </message>
    <message>
        <source>Parametr %1 nie ma wartości (&quot;%2&quot;).</source>
        <translation>Parameter %1 has no value (&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Wskazany zestaw pomiarowy nie zawiera definicji pomiarów!</source>
        <translation>The selected measurement set defines no measurements!</translation>
    </message>
    <message>
        <source>Program nie jest SKALIBROWANY !<byte value="xd"/>Przed badaniem miernika musisz go skalibrować !</source>
        <translation>The program is NOT CALIBRATED!<byte value="xd"/>Calibrate it before the gauge study!</translation>
    </message>
    <message>
        <source>Zestaw nie ma nauczonych położeń punktów:<byte value="xd"/>pomiar automatyczny nie jest możliwy.</source>
        <translation>The set has no taught point positions:<byte value="xd"/>automatic measurement is not possible.</translation>
    </message>
    <message>
        <source>Problemy z komunikacją - przerwano pomiar automatyczny !</source>
        <translation>Communication problems - automatic measurement stopped!</translation>
    </message>
    <message>
        <source>Nie znaleziono krawędzi na trzech kolejnych obrazach - przerwano pomiar automatyczny !</source>
        <translation>No edge found on three pictures in a row - automatic measurement stopped!</translation>
    </message>
    <message>
        <source>Badanie miernika nie zapisuje pomiarów.</source>
        <translation>The gauge study does not save measurements.</translation>
    </message>
</context>
<context>
    <name>CzujnikStartu</name>
    <message>
        <source>Niepoprawnie skonfigurowany COM czujnika sterującego pomiarem automatycznym.<byte value="xd"/><byte value="xd"/>                    Wyłączam możliwość wykonywania pomiaru automatycznego !</source>
        <translation>The COM port of the automatic measurement sensor is configured wrongly.<byte value="xd"/><byte value="xd"/>                    Automatic measurement is switched off!</translation>
    </message>
    <message>
        <source>Uwaga !!!</source>
        <translation>Warning!!!</translation>
    </message>
</context>
<context>
    <name>DaneProbki</name>
    <message>
        <source>(notatka %1 nie istnieje)</source>
        <translation>(note %1 does not exist)</translation>
    </message>
    <message>
        <source>(pozycja %1 nie istnieje na liście)</source>
        <translation>(entry %1 does not exist in the list)</translation>
    </message>
    <message>
        <source> (liczba: %1)</source>
        <translation> (count: %1)</translation>
    </message>
    <message>
        <source>Detal %1</source>
        <translation>Part %1</translation>
    </message>
    <message>
        <source>Detal nieznany</source>
        <translation>Unknown part</translation>
    </message>
    <message>
        <source>Brak pliku zdjęcia: %1</source>
        <translation>No picture file: %1</translation>
    </message>
    <message>
        <source>Nie można odczytać zdjęcia: %1</source>
        <translation>Cannot read the picture: %1</translation>
    </message>
    <message>
        <source>Próbka %1 %2 - %3</source>
        <translation>Sample %1 %2 - %3</translation>
    </message>
    <message>
        <source>Statystyki okna ruchomego (do %1 ostatnich wartości, z tą włącznie)</source>
        <translation>Moving window statistics (up to the last %1 values, this one included)</translation>
    </message>
    <message>
        <source>Statystyki okna ruchomego</source>
        <translation>Moving window statistics</translation>
    </message>
    <message>
        <source>Średnia ruchoma</source>
        <translation>Moving average</translation>
    </message>
    <message>
        <source>Rozstęp ruchomy</source>
        <translation>Moving range</translation>
    </message>
    <message>
        <source>Odchylenie w oknie</source>
        <translation>Deviation in the window</translation>
    </message>
    <message>
        <source>Średnia</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Rozstęp</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Odchylenie</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Górna granica kontrolna</source>
        <translation>Upper control limit</translation>
    </message>
    <message>
        <source>Linia centralna</source>
        <translation>Centre line</translation>
    </message>
    <message>
        <source>Dolna granica kontrolna</source>
        <translation>Lower control limit</translation>
    </message>
    <message>
        <source>Granice rozstępu (górna / dolna)</source>
        <translation>Range limits (upper / lower)</translation>
    </message>
    <message>
        <source>Granice odchylenia (górna / dolna)</source>
        <translation>Deviation limits (upper / lower)</translation>
    </message>
    <message>
        <source>Tolerancja (OG / OD)</source>
        <translation>Tolerance (USL / LSL)</translation>
    </message>
    <message>
        <source>Brak zdjęć: próbka zapisana przed włączeniem archiwum zdjęć albo na innym stanowisku.</source>
        <translation>No pictures: the sample was saved before the picture archive was switched on, or at another station.</translation>
    </message>
    <message>
        <source>Brak zdjęć: przy zapisie tej próbki nie zarchiwizowano żadnego obrazu.</source>
        <translation>No pictures: no picture was archived when this sample was saved.</translation>
    </message>
    <message>
        <source>Statystyki próbki</source>
        <translation>Sample statistics</translation>
    </message>
</context>
<context>
    <name>EdycjaKlikniec</name>
    <message>
        <source>Nie wprowadzono opisu - Popraw !</source>
        <translation>No description entered - please correct!</translation>
    </message>
    <message>
        <source>Czy usunąć wskazany zapis ?</source>
        <translation>Delete the selected entry?</translation>
    </message>
    <message>
        <source>Punkt na krawędzi</source>
        <translation>Point on an edge</translation>
    </message>
    <message>
        <source>Narożnik (przecięcie dwóch krawędzi)</source>
        <translation>Corner (where two edges cross)</translation>
    </message>
    <message>
        <source>Okrąg (środek i średnica)</source>
        <translation>Circle (centre and diameter)</translation>
    </message>
    <message>
        <source>Linia (prosta wzdłuż krawędzi)</source>
        <translation>Line (a straight line along an edge)</translation>
    </message>
</context>
<context>
    <name>EdycjaParametru</name>
    <message>
        <source>Brak nawiasu otwierającego &apos;(&apos; - Popraw!</source>
        <translation>Missing opening bracket &apos;(&apos; - please correct!</translation>
    </message>
    <message>
        <source>Brak nawiasu zamykającego &apos;)&apos; - Popraw!</source>
        <translation>Missing closing bracket &apos;)&apos; - please correct!</translation>
    </message>
    <message>
        <source>Brak średnika rozdzielającego parametry funkcji %1 - Popraw!</source>
        <translation>Missing semicolon between the arguments of function %1 - please correct!</translation>
    </message>
    <message>
        <source>%4Parametr numer %1 &apos;%2&apos; funkcji %3 nie jest liczbą.<byte value="xd"/><byte value="xd"/>Parametry funkcji %3 to numery porządkowe trzech dowolnych kliknięć,<byte value="xd"/>%5rozdzielone średnikami - np. %3(3;4;5)<byte value="xd"/><byte value="xd"/>%6Popraw definicję funkcji %3!</source>
        <translation>%4Argument %1 &apos;%2&apos; of function %3 is not a number.<byte value="xd"/><byte value="xd"/>The arguments of function %3 are the numbers of any three clicks,<byte value="xd"/>%5separated by semicolons - e.g. %3(3;4;5)<byte value="xd"/><byte value="xd"/>%6Correct the definition of function %3!</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Różnica</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Iloczyn</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Iloraz</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>Procent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Część całkowita z dzielenia</source>
        <translation>Integer part of a division</translation>
    </message>
    <message>
        <source>Potęga</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Wartość absolutna</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>Arcus Tangens</source>
        <translation>Arc tangent</translation>
    </message>
    <message>
        <source>Cosinus</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Funkcja wykładnicza (e do potęgi)</source>
        <translation>Exponential function (e to the power)</translation>
    </message>
    <message>
        <source>Część całkowita z liczby</source>
        <translation>Integer part of a number</translation>
    </message>
    <message>
        <source>Część całkowita z liczby po zaokrągleniu</source>
        <translation>Integer part of a number after rounding</translation>
    </message>
    <message>
        <source>Logarytm naturalny</source>
        <translation>Natural logarithm</translation>
    </message>
    <message>
        <source>Logarytm dziesiętny</source>
        <translation>Common logarithm</translation>
    </message>
    <message>
        <source>Liczba losowa</source>
        <translation>Random number</translation>
    </message>
    <message>
        <source>Znak liczby</source>
        <translation>Sign of a number</translation>
    </message>
    <message>
        <source>Pierwiastek</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Tangens</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Arcus Cosinus</source>
        <translation>Arc cosine</translation>
    </message>
    <message>
        <source>Arcus Sinus</source>
        <translation>Arc sine</translation>
    </message>
    <message>
        <source>Cosinus Hyperboliczny</source>
        <translation>Hyperbolic cosine</translation>
    </message>
    <message>
        <source>Sinus Hyperboliczny</source>
        <translation>Hyperbolic sine</translation>
    </message>
    <message>
        <source>Tangens Hyperboliczny</source>
        <translation>Hyperbolic tangent</translation>
    </message>
    <message>
        <source>Arcus Cosinus Hyperboliczny</source>
        <translation>Inverse hyperbolic cosine</translation>
    </message>
    <message>
        <source>Arcus Sinus Hyperboliczny</source>
        <translation>Inverse hyperbolic sine</translation>
    </message>
    <message>
        <source>Arcus Tangens Hyperboliczny</source>
        <translation>Inverse hyperbolic tangent</translation>
    </message>
    <message>
        <source>Reszta z dzielenia</source>
        <translation>Remainder of a division</translation>
    </message>
    <message>
        <source>Silnia</source>
        <translation>Factorial</translation>
    </message>
    <message>
        <source>Kombinacja n obiektów, k klas</source>
        <translation>Combinations of n objects, k classes</translation>
    </message>
    <message>
        <source>Wartość minimalna</source>
        <translation>Minimum value</translation>
    </message>
    <message>
        <source>Watość maksymalna</source>
        <translation>Maximum value</translation>
    </message>
    <message>
        <source>Większe (1 - tak 0 - nie)</source>
        <translation>Greater (1 - yes, 0 - no)</translation>
    </message>
    <message>
        <source>Większe równe (1 - tak 0 - nie)</source>
        <translation>Greater or equal (1 - yes, 0 - no)</translation>
    </message>
    <message>
        <source>Mniejsze (1 - tak 0 - nie)</source>
        <translation>Less (1 - yes, 0 - no)</translation>
    </message>
    <message>
        <source>Mniejsze równe (1 - tak 0 - nie)</source>
        <translation>Less or equal (1 - yes, 0 - no)</translation>
    </message>
    <message>
        <source>Równe (1 - tak 0 - nie)</source>
        <translation>Equal (1 - yes, 0 - no)</translation>
    </message>
    <message>
        <source>Różne (1 - tak 0 - nie)</source>
        <translation>Not equal (1 - yes, 0 - no)</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cosecant</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Secant</translation>
    </message>
    <message>
        <source>Cotangens</source>
        <translation>Cotangent</translation>
    </message>
    <message>
        <source>Arcus Cosecant</source>
        <translation>Arc cosecant</translation>
    </message>
    <message>
        <source>Arcus Secant</source>
        <translation>Arc secant</translation>
    </message>
    <message>
        <source>Arcus Cotangens</source>
        <translation>Arc cotangent</translation>
    </message>
    <message>
        <source>Cosecant Hyperboliczny</source>
        <translation>Hyperbolic cosecant</translation>
    </message>
    <message>
        <source>Secant Hyperboliczny</source>
        <translation>Hyperbolic secant</translation>
    </message>
    <message>
        <source>Cotangens Hyperboliczny</source>
        <translation>Hyperbolic cotangent</translation>
    </message>
    <message>
        <source>Arcus Cosecant Hyperboliczny</source>
        <translation>Inverse hyperbolic cosecant</translation>
    </message>
    <message>
        <source>Arcus Secant Hyperboliczny</source>
        <translation>Inverse hyperbolic secant</translation>
    </message>
    <message>
        <source>Arcus Cotangens Hyperboliczny</source>
        <translation>Inverse hyperbolic cotangent</translation>
    </message>
    <message>
        <source>Pierwiastek trzeciego stopnia</source>
        <translation>Cube root</translation>
    </message>
    <message>
        <source>Pierwiastek dowolnego stopnia</source>
        <translation>Root of any degree</translation>
    </message>
    <message>
        <source>Odrzuca część dziesiętną</source>
        <translation>Drops the decimal part</translation>
    </message>
    <message>
        <source>Komwertuje kont z Radianów na stopnie</source>
        <translation>Converts an angle from radians to degrees</translation>
    </message>
    <message>
        <source>Komwertuje na stopnie</source>
        <translation>Converts to degrees</translation>
    </message>
    <message>
        <source>Zaokrągla a do n miejsc po przecinku</source>
        <translation>Rounds a to n decimal places</translation>
    </message>
    <message>
        <source>Komwertuje kont z Gradów na stopnie</source>
        <translation>Converts an angle from grads to degrees</translation>
    </message>
    <message>
        <source>Oblicza średnicę z trzech punktów</source>
        <translation>Diameter from three points</translation>
    </message>
    <message>
        <source>Wyznacza położenie osi X z trzech punktów</source>
        <translation>Position of the X axis from three points</translation>
    </message>
    <message>
        <source>Wyznacza położenie osi Y z trzech punktów</source>
        <translation>Position of the Y axis from three points</translation>
    </message>
    <message>
        <source>Oblicza kąt wierzchołkowy (W-wierzchołek)</source>
        <translation>Vertex angle (W - the vertex)</translation>
    </message>
    <message>
        <source>Oblicza średnicę okręgu dopasowanego do dowolnej liczby punktów (np. 1-8; punkty poza 3 sigma są odrzucane)</source>
        <translation>Diameter of a circle fitted to any number of points (e.g. 1-8; points beyond 3 sigma are dropped)</translation>
    </message>
    <message>
        <source>Wyznacza położenie osi X okręgu dopasowanego do dowolnej liczby punktów</source>
        <translation>Position of the X axis of a circle fitted to any number of points</translation>
    </message>
    <message>
        <source>Wyznacza położenie osi Y okręgu dopasowanego do dowolnej liczby punktów</source>
        <translation>Position of the Y axis of a circle fitted to any number of points</translation>
    </message>
    <message>
        <source>Oblicza odległość punktu P od prostej dopasowanej do punktów (np. 1-6;/;7)</source>
        <translation>Distance of point P from a line fitted to points (e.g. 1-6;/;7)</translation>
    </message>
    <message>
        <source>Oblicza kąt między dwiema prostymi dopasowanymi do punktów (np. 1-5;/;6-10)</source>
        <translation>Angle between two lines fitted to points (e.g. 1-5;/;6-10)</translation>
    </message>
    <message>
        <source>Formuła nie może zawierać przecinków - Popraw!</source>
        <translation>The formula must not contain commas - please correct!</translation>
    </message>
    <message>
        <source>Błąd w formule obliczeniowej !<byte value="xd"/>%1</source>
        <translation>Error in the formula!<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%2%1 - niepoprawne oznaczenie parametru formuły obliczeniowej.<byte value="xd"/><byte value="xd"/>Źródło danych (kliknięcie) oznaczane jest dużą literą &apos;X&apos;, &apos;Y&apos; lub &apos;Z&apos;  i liczbą porządkową np. X12<byte value="xd"/>%3Źródło danych (pomiar) oznaczane jest dużą literą &apos;P&apos;  i liczbą porządkową np. P3<byte value="xd"/>%4Popraw definicję funkcji przetwarzającej pomiary !</source>
        <translation>%2%1 - invalid formula variable.<byte value="xd"/><byte value="xd"/>A data source (click) is written as a capital &apos;X&apos;, &apos;Y&apos; or &apos;Z&apos;  and an ordinal number, e.g. X12<byte value="xd"/>%3A data source (measurement) is written as a capital &apos;P&apos;  and an ordinal number, e.g. P3<byte value="xd"/>%4Correct the formula of the measurement!</translation>
    </message>
    <message>
        <source>%2%1 - niepoprawne oznaczenie parametru formuły obliczeniowej.<byte value="xd"/><byte value="xd"/>Źródło danych (pomiar) oznaczany jest dużą literą &apos;P&apos; i liczbą porządkową np. P3<byte value="xd"/>%3Liczba porządkowa musi być mniejsza od pozycji parametru w tabeli (%5) !<byte value="xd"/>%4Popraw definicję funkcji przetwarzającej pomiary !</source>
        <translation>%2%1 - invalid formula variable.<byte value="xd"/><byte value="xd"/>A data source (measurement) is written as a capital &apos;P&apos; and an ordinal number, e.g. P3<byte value="xd"/>%3The ordinal number must be lower than the parameter&apos;s position in the table (%5)!<byte value="xd"/>%4Correct the formula of the measurement!</translation>
    </message>
    <message>
        <source>Nie wprowadzono nazwy parametru - Popraw!</source>
        <translation>No parameter name entered - please correct!</translation>
    </message>
    <message>
        <source>Zdefiniowano już parametr o podanej nazwie - Wprowadź inną nazwę!</source>
        <translation>A parameter with this name already exists - enter another name!</translation>
    </message>
    <message>
        <source>Nie wprowadzono wartości nominalnej parametru - Popraw!</source>
        <translation>No nominal value of the parameter entered - please correct!</translation>
    </message>
    <message>
        <source>Wartość nominalna parametru nie jest liczbą - Popraw!</source>
        <translation>The nominal value of the parameter is not a number - please correct!</translation>
    </message>
    <message>
        <source>Górna wartość graniczna parametru nie jest liczbą - Popraw!</source>
        <translation>The upper limit of the parameter is not a number - please correct!</translation>
    </message>
    <message>
        <source>Dolna wartość graniczna parametru nie jest liczbą - Popraw!</source>
        <translation>The lower limit of the parameter is not a number - please correct!</translation>
    </message>
    <message>
        <source>Nie wprowadzono tolerancji. Przynajmniej jedna tolerancja musi być podana - Popraw!</source>
        <translation>No tolerance entered. At least one tolerance must be given - please correct!</translation>
    </message>
    <message>
        <source>Górna wartość graniczna jest mniejsza od Dolnej wartości granicznej - Popraw!</source>
        <translation>The upper limit is lower than the lower limit - please correct!</translation>
    </message>
    <message>
        <source>Nie wprowadzono Formatu wyświetlania liczby - Popraw!</source>
        <translation>No number display format entered - please correct!</translation>
    </message>
    <message>
        <source>Nie wskazano jak wyświetlać wyniki pomiarów - Popraw !</source>
        <translation>Not chosen how to display the measurement results - please correct!</translation>
    </message>
    <message>
        <source>Nie wprowadzono wartości korekty pomiaru - Popraw!</source>
        <translation>No measurement correction entered - please correct!</translation>
    </message>
    <message>
        <source>Korekta pomiaru nie jest liczbą - Popraw!</source>
        <translation>The measurement correction is not a number - please correct!</translation>
    </message>
    <message>
        <source>Nie wprowadzono formuły obliczeniowej - Popraw!</source>
        <translation>No formula entered - please correct!</translation>
    </message>
    <message>
        <source>Czy jesteś pewien, że chcesz usunąć wskazany parametr ?</source>
        <translation>Are you sure you want to delete the selected parameter?</translation>
    </message>
    <message>
        <source>Program gotowy do usunięcia parametru - Usunąć ?</source>
        <translation>Ready to delete the parameter - delete?</translation>
    </message>
    <message>
        <source>Błąd w formule obliczeniowej dla parametru: %1 - Popraw !</source>
        <translation>Error in the formula of parameter: %1 - please correct!</translation>
    </message>
    <message>
        <source>Kolejność parametrów niezgodna z kolejnością kliknięć.<byte value="xd"/>Sprawdź wiersze tabeli %1 i %2<byte value="xd"/>Tego typu niezgodność może spowodować problemy podczas pomiarów - Przerywam !</source>
        <translation>The order of the parameters does not follow the order of the clicks.<byte value="xd"/>Check table rows %1 and %2<byte value="xd"/>A mismatch like this may cause problems while measuring - stopping!</translation>
    </message>
    <message>
        <source>Liczba obrazów zdefiniowana w zestawie pomiarowym:%1<byte value="xd"/>Nie zdefiniowano ani jednego parametru mierzonego na obrazie numer: %2<byte value="xd"/>Pomiary tak zdefiniowanego zestawu mogą zakończyć się nieoczekiwanie !</source>
        <translation>Number of pictures defined in the measurement set:%1<byte value="xd"/>No parameter is measured on picture number: %2<byte value="xd"/>Measuring a set defined like this may end unexpectedly!</translation>
    </message>
    <message>
        <source>Poprawna definicja zestawu pomiarowego.</source>
        <translation>The measurement set is defined correctly.</translation>
    </message>
</context>
<context>
    <name>EdycjaZestawu</name>
    <message>
        <source>Nie można zastąpić pliku %1</source>
        <translation>Cannot replace the file %1</translation>
    </message>
    <message>
        <source>Nie można skopiować pliku %1</source>
        <translation>Cannot copy the file %1</translation>
    </message>
    <message>
        <source>Nie wprowadzono nazwy obrazu - Popraw !</source>
        <translation>No picture name entered - please correct!</translation>
    </message>
    <message>
        <source>Wprowadzona wartość nie jest liczbą - Popraw !</source>
        <translation>The value entered is not a number - please correct!</translation>
    </message>
    <message>
        <source>Nie można nadać numeru nowemu zestawowi.</source>
        <translation>Cannot give the new set a number.</translation>
    </message>
    <message>
        <source>Wskazany zestaw pomiarowy nie zawiera definicji mierzonych parametrów - Przerywam !</source>
        <translation>The selected measurement set defines no measured parameters - stopping!</translation>
    </message>
    <message>
        <source>Nowy zestaw</source>
        <translation>New set</translation>
    </message>
    <message>
        <source>Popraw zestaw</source>
        <translation>Edit set</translation>
    </message>
    <message>
        <source>Nowy zestaw wg wskazanego (%1)</source>
        <translation>New set based on the selected one (%1)</translation>
    </message>
    <message>
        <source>Nazwa nowego zestawu:</source>
        <translation>Name of the new set:</translation>
    </message>
    <message>
        <source>Nazwa zestawu:</source>
        <translation>Set name:</translation>
    </message>
    <message>
        <source>Nie można dodać obrazu: pole „Liczba przetwarzanych obrazów” nie zawiera liczby - Popraw !</source>
        <translation>Cannot add a picture: the field “Number of processed pictures” holds no number - please correct!</translation>
    </message>
    <message>
        <source>Nie można dodać obrazu: lista zawiera już %1 obraz, tyle ile podano w polu „Liczba przetwarzanych obrazów”.<byte value="xd"/>Aby dodać obraz, zwiększ najpierw tę liczbę.</source>
        <translation>Cannot add a picture: the list already holds %1 picture, as many as the field “Number of processed pictures” gives.<byte value="xd"/>To add a picture, raise that number first.</translation>
    </message>
    <message>
        <source>Nie można dodać obrazu: lista zawiera już %1 obrazy, tyle ile podano w polu „Liczba przetwarzanych obrazów”.<byte value="xd"/>Aby dodać obraz, zwiększ najpierw tę liczbę.</source>
        <translation>Cannot add a picture: the list already holds %1 pictures, as many as the field “Number of processed pictures” gives.<byte value="xd"/>To add a picture, raise that number first.</translation>
    </message>
    <message>
        <source>Nie można dodać obrazu: lista zawiera już %1 obrazów, tyle ile podano w polu „Liczba przetwarzanych obrazów”.<byte value="xd"/>Aby dodać obraz, zwiększ najpierw tę liczbę.</source>
        <translation>Cannot add a picture: the list already holds %1 pictures, as many as the field “Number of processed pictures” gives.<byte value="xd"/>To add a picture, raise that number first.</translation>
    </message>
    <message>
        <source>Czy usunąć wskazany obraz wzorcowy ?</source>
        <translation>Delete the selected reference picture?</translation>
    </message>
    <message>
        <source>Nie wprowadzono nazwy zestawu - Popraw !</source>
        <translation>No set name entered - please correct!</translation>
    </message>
    <message>
        <source>Wprowadzono wartość z poza zakresu 1 - 40 - Popraw !</source>
        <translation>The value is outside the range 1 - 40 - please correct!</translation>
    </message>
    <message>
        <source>Niekompletna lista przetwarzanych obrazów. Dodaj obrazy do listy (przynajmniej nazwę) - Popraw !</source>
        <translation>The list of processed pictures is incomplete. Add pictures to the list (at least a name) - please correct!</translation>
    </message>
    <message>
        <source>Zestaw o podanej nazwie już istnieje w wykazie. Wprowadź inną nazwę zestawu !</source>
        <translation>A set with this name is already in the list. Enter another set name!</translation>
    </message>
    <message>
        <source>UWAGA!!!</source>
        <translation>WARNING!!!</translation>
    </message>
    <message>
        <source>Czy jesteś pewien, że chcesz usunąć wybrany zestaw pomiarowy ?</source>
        <translation>Are you sure you want to delete the selected measurement set?</translation>
    </message>
    <message>
        <source>Program gotowy do usunięcia zestawu - Usunąć ?</source>
        <translation>Ready to delete the set - delete?</translation>
    </message>
</context>
<context>
    <name>FolderObserwowany</name>
    <message>
        <source>Katalog zdjęć %1 jest katalogiem programu.</source>
        <translation>The photo folder %1 is the program folder.</translation>
    </message>
    <message>
        <source>Katalog zdjęć %1 leży w katalogu programu %2.</source>
        <translation>The photo folder %1 lies inside the program folder %2.</translation>
    </message>
    <message>
        <source>Katalog zdjęć %1 zawiera katalog programu %2.</source>
        <translation>The photo folder %1 contains the program folder %2.</translation>
    </message>
    <message>
        <source>Katalog zdjęć %1 jest katalogiem archiwum obrazów.</source>
        <translation>The photo folder %1 is the picture archive folder.</translation>
    </message>
    <message>
        <source>Katalog zdjęć %1 leży w katalogu archiwum obrazów %2.</source>
        <translation>The photo folder %1 lies inside the picture archive folder %2.</translation>
    </message>
    <message>
        <source>Katalog zdjęć %1 jest zarazem katalogiem kopii zdjęć.</source>
        <translation>The photo folder %1 is also the photo copy folder.</translation>
    </message>
    <message>
        <source>katalogu kopii, którego nie wskazano w ustawieniach</source>
        <translation>the copy folder, which is not set in the settings</translation>
    </message>
    <message>
        <source>Nie udało się skopiować zdjęcia %1 do %2. Zdjęcie pozostaje w katalogu %3 !</source>
        <translation>Could not copy the photo %1 to %2. The photo stays in the folder %3!</translation>
    </message>
</context>
<context>
    <name>FunkcjeWielopunktowe</name>
    <message>
        <source>Brak nawiasu otwierającego &apos;(&apos; - Popraw!</source>
        <translation>Missing opening bracket &apos;(&apos; - please correct!</translation>
    </message>
    <message>
        <source>Brak nawiasu zamykającego &apos;)&apos; - Popraw!</source>
        <translation>Missing closing bracket &apos;)&apos; - please correct!</translation>
    </message>
    <message>
        <source>Argument &apos;%1&apos; funkcji %2 nie jest numerem kliknięcia ani zakresem kliknięć (np. 3 lub 1-8) - Popraw definicję funkcji, np. %3!</source>
        <translation>Argument &apos;%1&apos; of function %2 is neither a click number nor a range of clicks (e.g. 3 or 1-8) - correct the function, e.g. %3!</translation>
    </message>
    <message>
        <source>Pusta lista punktów funkcji %1 - listy rozdziela &apos;/&apos;, np. %2 - Popraw!</source>
        <translation>Empty point list in function %1 - lists are separated by &apos;/&apos;, e.g. %2 - please correct!</translation>
    </message>
    <message>
        <source>Funkcja %1 wymaga dwóch list punktów rozdzielonych &apos;/&apos;, np. %2 - Popraw!</source>
        <translation>Function %1 needs two point lists separated by &apos;/&apos;, e.g. %2 - please correct!</translation>
    </message>
    <message>
        <source>Po &apos;/&apos; funkcja %1 przyjmuje jeden punkt, np. %2 - Popraw!</source>
        <translation>After &apos;/&apos; function %1 takes one point, e.g. %2 - please correct!</translation>
    </message>
    <message>
        <source>Funkcja %1 potrzebuje co najmniej 3 różnych punktów, np. %2 - Popraw!</source>
        <translation>Function %1 needs at least 3 different points, e.g. %2 - please correct!</translation>
    </message>
    <message>
        <source>Prosta funkcji %1 potrzebuje co najmniej 2 różnych punktów, np. %2 - Popraw!</source>
        <translation>The line of function %1 needs at least 2 different points, e.g. %2 - please correct!</translation>
    </message>
</context>
<context>
    <name>Kalibracja</name>
    <message>
        <source>W ostatnią kolumnę tabeli wprowadź wymiary rzeczywiste (kliknij dwa razy w komórce tabeli)</source>
        <translation>Enter the real dimensions in the last column of the table (double-click a table cell)</translation>
    </message>
    <message>
        <source>Wprowadź punkty kalibracji, pomiar %1 z 5</source>
        <translation>Enter the calibration points, measurement %1 of 5</translation>
    </message>
    <message>
        <source>Wskaż %1 punkt pomiarowy.</source>
        <translation>Click measuring point %1.</translation>
    </message>
    <message>
        <source>Odległość średnia %1 w osi %2 to wymiar: </source>
        <translation>Mean distance %1 along axis %2 is the dimension: </translation>
    </message>
    <message>
        <source>Wprowadzona wartość nie jest liczbą - Popraw !</source>
        <translation>The value entered is not a number - please correct!</translation>
    </message>
    <message>
        <source> mm/piksel</source>
        <translation> mm/pixel</translation>
    </message>
    <message>
        <source>Skala: %1</source>
        <translation>Scale: %1</translation>
    </message>
    <message>
        <source>Kalibracja nie jest zakończona.</source>
        <translation>The calibration is not finished.</translation>
    </message>
    <message>
        <source>Średnia odległość w osi %1 wynosi 0 - nie można wyznaczyć współczynnika.<byte value="xd"/>Wyniki kalibracji nie zostały zapisane !</source>
        <translation>The mean distance along axis %1 is 0 - the factor cannot be found.<byte value="xd"/>The calibration results were not saved!</translation>
    </message>
    <message>
        <source>Nie zapisano wyników kalibracji:<byte value="xd"/>%1</source>
        <translation>The calibration results were not saved:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>KalibracjaObiektywu</name>
    <message>
        <source>Kalibracja odrzucona: %1</source>
        <translation>Calibration rejected: %1</translation>
    </message>
    <message>
        <source>Znaleziono tarczę: %1 punktów, obrazów: %2, pokrycie pola %3 %.
Błąd reprojekcji: RMS %4 px, największy %5 px.
Zniekształcenie obiektywu w rogu obrazu: %6 px (%7 %).
Skala w środku obrazu: X = %8 mm/piksel, Y = %9 mm/piksel.</source>
        <translation>Target found: %1 points, pictures: %2, field coverage %3 %.
Reprojection error: RMS %4 px, largest %5 px.
Lens distortion at the picture&apos;s corner: %6 px (%7 %).
Scale at the picture&apos;s centre: X = %8 mm/pixel, Y = %9 mm/pixel.</translation>
    </message>
    <message>
        <source>Najpierw wykonaj poprawne dopasowanie tarczy.</source>
        <translation>First fit the target successfully.</translation>
    </message>
    <message>
        <source>Nie wybrano zestawu.</source>
        <translation>No set selected.</translation>
    </message>
    <message>
        <source>Nie zapisano kalibracji obiektywu: %1</source>
        <translation>The lens calibration was not saved: %1</translation>
    </message>
    <message>
        <source>Zestaw nie ma kalibracji obiektywu: punkty są przeliczane skalą K_X, K_Y.</source>
        <translation>The set has no lens calibration: the points are converted with the K_X, K_Y scale.</translation>
    </message>
    <message>
        <source>Zestaw ma kalibrację obiektywu z %1 %2 (obraz %3 x %4, błąd reprojekcji %5 px).</source>
        <translation>The set has a lens calibration of %1 %2 (picture %3 x %4, reprojection error %5 px).</translation>
    </message>
    <message>
        <source>Nie wczytano obrazu tarczy.</source>
        <translation>No picture of the target loaded.</translation>
    </message>
    <message>
        <source>Podaj liczbę punktów tarczy (co najmniej 2 x 2) i jej podziałkę w mm.</source>
        <translation>Enter the target&apos;s number of points (at least 2 x 2) and its pitch in mm.</translation>
    </message>
    <message>
        <source>Obraz nr %1 ma inny rozmiar niż pierwszy (%2 x %3 pikseli).</source>
        <translation>Picture no. %1 differs in size from the first (%2 x %3 pixels).</translation>
    </message>
    <message>
        <source>Nie znaleziono tarczy %1 x %2 na obrazie.</source>
        <translation>No %1 x %2 target found on the picture.</translation>
    </message>
    <message>
        <source>Nie znaleziono tarczy %1 x %2 na obrazie nr %3.</source>
        <translation>No %1 x %2 target found on picture no. %3.</translation>
    </message>
    <message>
        <source>Za mało punktów tarczy: %1 (potrzeba co najmniej %2).</source>
        <translation>Too few target points: %1 (at least %2 needed).</translation>
    </message>
    <message>
        <source>Tarcza pokrywa tylko %1 % pola obrazu (potrzeba co najmniej %2 %). Użyj większej tarczy albo kilku obrazów tarczy przesuwanej po stole.</source>
        <translation>The target covers only %1 % of the picture&apos;s field (at least %2 % needed). Use a larger target or several pictures of the target moved over the table.</translation>
    </message>
    <message>
        <source>Dopasowanie modelu obiektywu nie powiodło się: %1</source>
        <translation>Fitting the lens model failed: %1</translation>
    </message>
    <message>
        <source>Dopasowanie jest za słabe: błąd reprojekcji %1 px (dopuszczalny %2 px). Sprawdź ostrość, oświetlenie i płaskość tarczy.</source>
        <translation>The fit is too poor: reprojection error %1 px (%2 px allowed). Check the focus, the lighting and the flatness of the target.</translation>
    </message>
</context>
<context>
    <name>KameraGStreamer</name>
    <message>
        <source>Brak elementów GStreamera potrzebnych do obsługi kamery</source>
        <translation>GStreamer elements needed for the camera are missing</translation>
    </message>
    <message>
        <source>Nie można uruchomić źródła obrazu</source>
        <translation>Cannot start the picture source</translation>
    </message>
    <message>
        <source>Źródło obrazu nie dostarczyło obrazu</source>
        <translation>The picture source delivered no picture</translation>
    </message>
    <message>
        <source>Brak źródła obrazu numer %1</source>
        <translation>No picture source number %1</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Nie wybrano źródła obrazu</source>
        <translation>No picture source chosen</translation>
    </message>
    <message>
        <source>Brak obrazu ze źródła</source>
        <translation>No picture from the source</translation>
    </message>
</context>
<context>
    <name>Komunikat</name>
    <message>
        <source>UWAGA !!!</source>
        <translation>WARNING!!!</translation>
    </message>
</context>
<context>
    <name>LogikaUstawien</name>
    <message>
        <source>Zmieniono ustawienia powiązania z programem KOVA Rudu - SPC.<byte value="xd"/>          Program wymaga ponownego uruchomienia !<byte value="xd"/><byte value="xd"/>                      Kończę działanie programu !</source>
        <translation>The link to the KOVA Rudu - SPC program has been changed.<byte value="xd"/>          The program must be restarted!<byte value="xd"/><byte value="xd"/>                      Closing the program!</translation>
    </message>
    <message>
        <source>Wielkość dodatkowego powiększenia nie jest liczbą - Popraw!</source>
        <translation>The extra magnification is not a number - please correct!</translation>
    </message>
    <message>
        <source>Wielkość dodatkowego powiększenia poza zakresem (1-5) - Popraw !</source>
        <translation>The extra magnification is out of range (1-5) - please correct!</translation>
    </message>
    <message>
        <source>Nie wskazano czcionki wyświetlania pomiarów na obrazie - Popraw !</source>
        <translation>No font chosen for the measurements on the picture - please correct!</translation>
    </message>
    <message>
        <source>Wielkość czcionki wyświetlania pomiarów na obrazie nie jest liczbą  - Popraw!</source>
        <translation>The font size of the measurements on the picture is not a number - please correct!</translation>
    </message>
    <message>
        <source>Niepoprawny kataolg źródłowy - Popraw !</source>
        <translation>Invalid source folder - please correct!</translation>
    </message>
    <message>
        <source>Niepoprawny kataolg docelowy kopii - Popraw !</source>
        <translation>Invalid copy target folder - please correct!</translation>
    </message>
    <message>
        <source>%1 Zdjęcia z tego katalogu są usuwane - wskaż osobny katalog tylko na zdjęcia - Popraw !</source>
        <translation>%1 Pictures in this folder are deleted - choose a separate folder for photos only - please correct!</translation>
    </message>
    <message>
        <source>Numer portu COM liniałów pomiarowych nie jest liczbą - Popraw!</source>
        <translation>The COM port number of the measuring rulers is not a number - please correct!</translation>
    </message>
    <message>
        <source>Numer wejścia multipleksera DMX do którego podłączono liniał pomiarowy osi %1 nie jest liczbą - Popraw!</source>
        <translation>The input number of the DMX multiplexer the ruler of axis %1 is connected to is not a number - please correct!</translation>
    </message>
    <message>
        <source>Numer portu COM czujnika pomiarów automatycznych nie jest liczbą - Popraw!</source>
        <translation>The COM port number of the automatic measurement sensor is not a number - please correct!</translation>
    </message>
    <message>
        <source>Częstość zapisów nie jest liczbą - Popraw!</source>
        <translation>The save frequency is not a number - please correct!</translation>
    </message>
    <message>
        <source>Częstość zapisów poza zakresem (0-999) - Popraw !</source>
        <translation>The save frequency is out of range (0-999) - please correct!</translation>
    </message>
    <message>
        <source>Procent pixeli nie jest liczbą - Popraw!</source>
        <translation>The pixel percentage is not a number - please correct!</translation>
    </message>
    <message>
        <source>Procent pixeli poza zakresem (1-99) - Popraw !</source>
        <translation>The pixel percentage is out of range (1-99) - please correct!</translation>
    </message>
    <message>
        <source>Aby móc korzystać z liniałów pomiarowych stołu i czujnika startu pomiarów automatycznych, urządzenia te muszą być podpięte do portu COM o tym samym numerze - Popraw !</source>
        <translation>To use the table&apos;s measuring rulers and the automatic start sensor, both devices must be connected to the COM port of the same number - please correct!</translation>
    </message>
    <message>
        <source>Próg B&amp;W: %1</source>
        <translation>B&amp;W threshold: %1</translation>
    </message>
    <message>
        <source>Nie można wczytać obrazu:<byte value="xd"/>%1</source>
        <translation>Cannot load the picture:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Nie można zapisać języka programu w pliku %1.</source>
        <translation>Cannot save the program&apos;s language in the file %1.</translation>
    </message>
</context>
<context>
    <name>Logowanie</name>
    <message>
        <source>Niepoprawne hasło - wprowadź ponownie !</source>
        <translation>Wrong password - enter it again!</translation>
    </message>
    <message>
        <source>Trzykrotnie podano nieprawidłowe hasło - Przerywam program !!!</source>
        <translation>Wrong password entered three times - closing the program!!!</translation>
    </message>
    <message>
        <source>Logowanie — %1</source>
        <translation>Login — %1</translation>
    </message>
    <message>
        <source>Logowanie — %1 (serwer %2)</source>
        <translation>Login — %1 (server %2)</translation>
    </message>
</context>
<context>
    <name>MagazynSPC</name>
    <message>
        <source>Brak połączenia z bazą danych SPC.</source>
        <translation>No connection to the SPC database.</translation>
    </message>
    <message>
        <source>Tablica SPC_Tablice zawiera %1 wierszy zamiast 40.</source>
        <translation>Table SPC_Tablice holds %1 rows instead of 40.</translation>
    </message>
    <message>
        <source>Nieznany rodzaj bazy danych: %1</source>
        <translation>Unknown database kind: %1</translation>
    </message>
    <message>
        <source>%1: baza danych nie podała klucza dodanego wiersza.</source>
        <translation>%1: the database did not return the key of the added row.</translation>
    </message>
    <message>
        <source>SPC_Notatki: brak klucza notatki.</source>
        <translation>SPC_Notatki: no key of the note.</translation>
    </message>
</context>
<context>
    <name>ModeleTabel</name>
    <message>
        <source>Nazwa parametru</source>
        <translation>Parameter name</translation>
    </message>
    <message>
        <source>Formuła obliczeniowa</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Pomiar %1</source>
        <translation>Meas. %1</translation>
    </message>
    <message>
        <source>Lp</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>Nauczanie</name>
    <message>
        <source>Zestaw ma mniej opisów kliknięć (%1) niż punktów pomiarowych (%2).<byte value="xd"/>Brakujące opisy zostaną utworzone przy zapisie nauczania.</source>
        <translation>The set has fewer click descriptions (%1) than measuring points (%2).<byte value="xd"/>The missing descriptions will be created when the teaching is saved.</translation>
    </message>
    <message>
        <source>Obraz nr %1 zestawu nie ma obrazu wzorcowego.</source>
        <translation>Picture %1 of the set has no reference picture.</translation>
    </message>
    <message>
        <source>Nie można wczytać obrazu:<byte value="xd"/>%1</source>
        <translation>Cannot load the picture:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Zapisz wyniki nauczania.</source>
        <translation>Save the teaching results.</translation>
    </message>
    <message>
        <source>Wskaż %1 punkt pomiarowy.</source>
        <translation>Click measuring point %1.</translation>
    </message>
    <message>
        <source>Nauczanie nie jest zakończone.</source>
        <translation>The teaching is not finished.</translation>
    </message>
    <message>
        <source>Nie zapisano nauczania:<byte value="xd"/>%1</source>
        <translation>The teaching was not saved:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Utworzono brakujące opisy kliknięć: %1.</source>
        <translation>Missing click descriptions created: %1.</translation>
    </message>
</context>
<context>
    <name>ObliczeniaN</name>
    <message>
        <source> (odrzucone: %1)</source>
        <translation> (dropped: %1)</translation>
    </message>
    <message>
        <source>Odrzucone punkty (poza 3 sigma): %1 - nr %2</source>
        <translation>Dropped points (beyond 3 sigma): %1 - no. %2</translation>
    </message>
</context>
<context>
    <name>OknoGlowne</name>
    <message>
        <source>NIE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>BRAK</source>
        <translation>NONE</translation>
    </message>
    <message>
        <source>TAK</source>
        <translation>YES</translation>
    </message>
</context>
<context>
    <name>PlikObrazu</name>
    <message>
        <source>obraz jest niekompletny lub uszkodzony.</source>
        <translation>the picture is incomplete or damaged.</translation>
    </message>
    <message>
        <source>%1 x %2 pikseli. Dopuszczalne są obrazy do %3 pikseli w bok i %4 megapikseli.</source>
        <translation>%1 x %2 pixels. Pictures up to %3 pixels a side and %4 megapixels are accepted.</translation>
    </message>
    <message>
        <source>to nie jest obraz w formacie, który program odczytuje (BMP, JPG, PNG, GIF, TIF, PCX i inne).</source>
        <translation>this is not a picture in a format the program reads (BMP, JPG, PNG, GIF, TIF, PCX and others).</translation>
    </message>
    <message>
        <source>plik jest za mały na rozmiar podany w jego nagłówku (%1 x %2 pikseli), jest niekompletny lub uszkodzony.</source>
        <translation>the file is too small for the size its header gives (%1 x %2 pixels); it is incomplete or damaged.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1 (%2).</source>
        <translation>Cannot save the file %1 (%2).</translation>
    </message>
    <message>
        <source>brak miejsca na dysku: %1</source>
        <translation>no space left on the disk: %1</translation>
    </message>
    <message>
        <source>brak obrazu</source>
        <translation>no picture</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>plik ma 0 bajtów.</source>
        <translation>the file has 0 bytes.</translation>
    </message>
    <message>
        <source>plik ma ponad %1 MB.</source>
        <translation>the file is larger than %1 MB.</translation>
    </message>
    <message>
        <source>plik nie istnieje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>brak dostępu do pliku</source>
        <translation>no access to the file</translation>
    </message>
    <message>
        <source>plik jest pusty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>nieobsługiwany format</source>
        <translation>unsupported format</translation>
    </message>
    <message>
        <source>plik uszkodzony</source>
        <translation>damaged file</translation>
    </message>
    <message>
        <source>obraz za duży</source>
        <translation>picture too large</translation>
    </message>
    <message>
        <source>błąd zapisu</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>Pliki graficzne (*.bmp *.jpg *.jpeg *.png *.gif *.tif *.tiff *.pcx);;Wszystkie typy plików (*)</source>
        <translation>Pictures (*.bmp *.jpg *.jpeg *.png *.gif *.tif *.tiff *.pcx);;All files (*)</translation>
    </message>
</context>
<context>
    <name>Polaczenia</name>
    <message>
        <source>Brak pliku %1</source>
        <translation>No file %1</translation>
    </message>
    <message>
        <source>Nieznany rodzaj bazy danych: %1</source>
        <translation>Unknown database kind: %1</translation>
    </message>
    <message>
        <source>Brak sterownika ODBC biblioteki Qt</source>
        <translation>Qt&apos;s ODBC driver is missing</translation>
    </message>
</context>
<context>
    <name>PoleceniaDemo</name>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
</context>
<context>
    <name>PoleceniaGlowne</name>
    <message>
        <source>Brak programu kontroli</source>
        <translation>No control program</translation>
    </message>
    <message>
        <source>Brak miejsca docelowego danych</source>
        <translation>No data destination</translation>
    </message>
    <message>
        <source>Brak danych do przetwarzania</source>
        <translation>No data to process</translation>
    </message>
    <message>
        <source>Błąd odczytu bazy danych SPC: %1</source>
        <translation>SPC database read error: %1</translation>
    </message>
    <message>
        <source>Brak zdefiniowanych parametrów kontroli - Przerywam !</source>
        <translation>No control parameters defined - stopping!</translation>
    </message>
    <message>
        <source>Brak pomiarów dla parametru - Przerywam !</source>
        <translation>No measurements of the parameter - stopping!</translation>
    </message>
    <message>
        <source>Pomiar usunięto z bazy SPC, ale nie usunięto opisu jego zdjęć z bazy programu (%1): %2</source>
        <translation>The measurement was deleted from the SPC database, but the description of its pictures was not deleted from the program&apos;s database (%1): %2</translation>
    </message>
    <message>
        <source>Wskazany zestaw pomiarowy nie zawiera definicji pomiarów!</source>
        <translation>The selected measurement set defines no measurements!</translation>
    </message>
    <message>
        <source>Program nie jest SKALIBROWANY !<byte value="xd"/>Przed wykonaniem pomiarów musisz go skalibrować !<byte value="xd"/><byte value="xd"/></source>
        <translation>The program is NOT CALIBRATED!<byte value="xd"/>Calibrate it before measuring!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Uruchamiam moduł KALIBRACJI !</source>
        <translation>Starting the CALIBRATION module!</translation>
    </message>
    <message>
        <source>Program wciąż nie jest SKALIBROWANY !<byte value="xd"/><byte value="xd"/></source>
        <translation>The program is still NOT CALIBRATED!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>NIE MOGĘ KONTYNUOWAĆ !</source>
        <translation>CANNOT CONTINUE!</translation>
    </message>
</context>
<context>
    <name>PomiarAuto</name>
    <message>
        <source>Czekam na sygnał startu przetwarzania !</source>
        <translation>Waiting for the start signal!</translation>
    </message>
    <message>
        <source> - PODGLĄD OBRAZU</source>
        <translation> - PICTURE PREVIEW</translation>
    </message>
    <message>
        <source>Przetwarzam zarejestrowany obraz !</source>
        <translation>Processing the captured picture!</translation>
    </message>
    <message>
        <source> - PRACA Z OBRAZEM</source>
        <translation> - WORKING ON THE PICTURE</translation>
    </message>
    <message>
        <source>Problemy z komunikacją - przerwano pomiar automatyczny !</source>
        <translation>Communication problems - automatic measurement stopped!</translation>
    </message>
    <message>
        <source>Zapisywanie…</source>
        <translation>Saving…</translation>
    </message>
</context>
<context>
    <name>Probka</name>
    <message>
        <source>Liczność próbki parametru SPC (%1) przekracza 40 pomiarów, które mieści wiersz bazy SPC - Przerywam !</source>
        <translation>The SPC parameter&apos;s sample size (%1) exceeds the 40 measurements a row of the SPC database holds - stopping!</translation>
    </message>
    <message>
        <source>Liczba pomiarów w próbce (%1) przekracza 40 pomiarów, które mieści wiersz bazy SPC - Przerywam !</source>
        <translation>The number of measurements in the sample (%1) exceeds the 40 measurements a row of the SPC database holds - stopping!</translation>
    </message>
    <message>
        <source>Brak pomiarów do zapisania - Przerywam !</source>
        <translation>No measurements to save - stopping!</translation>
    </message>
</context>
<context>
    <name>RaportBadania</name>
    <message>
        <source>Badanie miernika - %1</source>
        <translation>Gauge study - %1</translation>
    </message>
    <message>
        <source>Badanie miernika (typ 1)</source>
        <translation>Gauge study (type 1)</translation>
    </message>
    <message>
        <source>Cg = %1·T / (6·s)    Cgk = (%2·T − |obciążenie|) / (3·s)    zdolny: Cg i Cgk ≥ %3</source>
        <translation>Cg = %1·T / (6·s)    Cgk = (%2·T − |bias|) / (3·s)    capable: Cg and Cgk ≥ %3</translation>
    </message>
    <message>
        <source>Wartości</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Zapis raportu badania</source>
        <translation>Saving the study report</translation>
    </message>
</context>
<context>
    <name>RaportParametru</name>
    <message>
        <source>Brak danych do przetwarzania</source>
        <translation>No data to process</translation>
    </message>
    <message>
        <source>Raport parametru %1</source>
        <translation>Parameter report %1</translation>
    </message>
    <message>
        <source>Liczba próbek: %1</source>
        <translation>Number of samples: %1</translation>
    </message>
    <message>
        <source> (%1 wyłączona z obliczeń, zdolność liczona z %2)</source>
        <translation> (%1 excluded from the calculations, capability computed from %2)</translation>
    </message>
    <message>
        <source> (%1 wyłączone z obliczeń, zdolność liczona z %2)</source>
        <translation> (%1 excluded from the calculations, capability computed from %2)</translation>
    </message>
    <message>
        <source> (%1 wyłączonych z obliczeń, zdolność liczona z %2)</source>
        <translation> (%1 excluded from the calculations, capability computed from %2)</translation>
    </message>
    <message>
        <source>Zestaw pomiarowy: %1</source>
        <translation>Measurement set: %1</translation>
    </message>
    <message>
        <source>Okres: od %1 do %2</source>
        <translation>Period: from %1 to %2</translation>
    </message>
    <message>
        <source>Sporządzono: %1</source>
        <translation>Created: %1</translation>
    </message>
    <message>
        <source>Zdolność procesu</source>
        <translation>Process capability</translation>
    </message>
    <message>
        <source>Uwaga: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Ocena stabilności</source>
        <translation>Stability evaluation</translation>
    </message>
    <message>
        <source>Obliczanie karty kontrolnej</source>
        <translation>Computing the control chart</translation>
    </message>
    <message>
        <source>Rysowanie karty kontrolnej</source>
        <translation>Drawing the control chart</translation>
    </message>
    <message>
        <source>Zapis pliku</source>
        <translation>Saving the file</translation>
    </message>
    <message>
        <source>Gotowe</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>RaportPdf</name>
    <message>
        <source>%1: nie można zapisać pliku.</source>
        <translation>%1: cannot save the file.</translation>
    </message>
    <message>
        <source>Przerwano. Plik %1 nie został zapisany.</source>
        <translation>Cancelled. The file %1 was not saved.</translation>
    </message>
</context>
<context>
    <name>RaportRamki</name>
    <message>
        <source>Brak danych do przetwarzania</source>
        <translation>No data to process</translation>
    </message>
    <message>
        <source>Data początkowa okresu jest późniejsza niż data końcowa.</source>
        <translation>The start date of the period is later than the end date.</translation>
    </message>
    <message>
        <source>Brak pomiarów parametru w wybranym okresie.</source>
        <translation>No measurements of the parameter in the chosen period.</translation>
    </message>
</context>
<context>
    <name>RegulyPrzebiegu</name>
    <message>
        <source>punkt poza liniami kontrolnymi (3 sigma)</source>
        <translation>one point beyond the control limits (3 sigma)</translation>
    </message>
    <message>
        <source>dziewięć kolejnych punktów po jednej stronie linii centralnej</source>
        <translation>nine points in a row on one side of the centre line</translation>
    </message>
    <message>
        <source>sześć kolejnych punktów stale rosnących lub stale malejących</source>
        <translation>six points in a row steadily increasing or decreasing</translation>
    </message>
    <message>
        <source>czternaście kolejnych punktów na przemian w górę i w dół</source>
        <translation>fourteen points in a row alternating up and down</translation>
    </message>
    <message>
        <source>dwa z trzech kolejnych punktów dalej niż 2 sigma od linii centralnej, po tej samej stronie</source>
        <translation>two out of three points in a row beyond 2 sigma from the centre line, on the same side</translation>
    </message>
    <message>
        <source>cztery z pięciu kolejnych punktów dalej niż 1 sigma od linii centralnej, po tej samej stronie</source>
        <translation>four out of five points in a row beyond 1 sigma from the centre line, on the same side</translation>
    </message>
    <message>
        <source>piętnaście kolejnych punktów w pasie 1 sigma wokół linii centralnej</source>
        <translation>fifteen points in a row within 1 sigma of the centre line</translation>
    </message>
    <message>
        <source>osiem kolejnych punktów dalej niż 1 sigma od linii centralnej, po obu jej stronach</source>
        <translation>eight points in a row beyond 1 sigma from the centre line, on either side</translation>
    </message>
    <message>
        <source>Reguła %1: %2</source>
        <translation>Rule %1: %2</translation>
    </message>
    <message>
        <source>%1 (próbka %2).</source>
        <translation>%1 (sample %2).</translation>
    </message>
    <message>
        <source>%1 (próbki %2).</source>
        <translation>%1 (samples %2).</translation>
    </message>
</context>
<context>
    <name>RodzajKarty</name>
    <message>
        <source>średniej i rozstępu (X-R) - liczność próbki &gt;1.</source>
        <translation>mean and range (X-R) - sample size &gt;1.</translation>
    </message>
    <message>
        <source>średniej ruchomej (X-Mr) - liczność próbki 1.</source>
        <translation>moving average (X-Mr) - sample size 1.</translation>
    </message>
</context>
<context>
    <name>RysunekBadania</name>
    <message>
        <source>zdolny</source>
        <translation>capable</translation>
    </message>
    <message>
        <source>niezdolny</source>
        <translation>not capable</translation>
    </message>
    <message>
        <source>brak oceny</source>
        <translation>no judgement</translation>
    </message>
    <message>
        <source>w toku</source>
        <translation>in progress</translation>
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
        <source>Średnia</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Obciążenie</source>
        <translation>Bias</translation>
    </message>
    <message>
        <source>Powtarzalność s</source>
        <translation>Repeatability s</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Judgement</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>RysunekZdolnosci</name>
    <message>
        <source>Brak danych do przetwarzania</source>
        <translation>No data to process</translation>
    </message>
    <message>
        <source>OD</source>
        <translation>LSL</translation>
    </message>
    <message>
        <source>OG</source>
        <translation>USL</translation>
    </message>
    <message>
        <source>WN</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>SchematMoj</name>
    <message>
        <source>Błąd podczas tworzenia pola %1 w tablicy %2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation>Error while creating the field %1 in the table %2<byte value="xd"/>%3<byte value="xd"/>%4</translation>
    </message>
    <message>
        <source>brak pliku</source>
        <translation>no file</translation>
    </message>
    <message>
        <source>plik jest pusty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>plik nie jest bazą danych (%1)</source>
        <translation>the file is not a database (%1)</translation>
    </message>
    <message>
        <source>plik nie zawiera tablic programu Imagomet</source>
        <translation>the file holds no tables of the Imagomet program</translation>
    </message>
    <message>
        <source>Przygotowanie bazy danych programu</source>
        <translation>Preparing the program&apos;s database</translation>
    </message>
</context>
<context>
    <name>SesjaPomiarowa</name>
    <message>
        <source>Nie wprowadzono %1 - Popraw !</source>
        <translation>%1 not entered - please correct!</translation>
    </message>
    <message>
        <source>Praca na pojedynczym obrazie</source>
        <translation>Working on a single picture</translation>
    </message>
    <message>
        <source>Różnice pomiędzy obrazem WZORCOWYM a PRZETWARZANYM są zbyt duże.<byte value="xd"/>Uniemożliwia to wykonanie pomiaru w sposób automatyczny !</source>
        <translation>The differences between the REFERENCE picture and the PROCESSED one are too large.<byte value="xd"/>The measurement cannot be done automatically!</translation>
    </message>
    <message>
        <source>Nie można wczytać obrazu:<byte value="xd"/>%1</source>
        <translation>Cannot load the picture:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Zmierzone wartości nie zostały zapisane i zostaną utracone.<byte value="xd"/>Czy zakończyć ?</source>
        <translation>The measured values have not been saved and will be lost.<byte value="xd"/>End?</translation>
    </message>
    <message>
        <source>Czy zakończyć ?</source>
        <translation>End?</translation>
    </message>
    <message>
        <source>Zapisz zebrane dane pomiarowe.</source>
        <translation>Save the collected measurement data.</translation>
    </message>
    <message>
        <source>Wykonaj nowe zdjęcie lub załaduj nowy plik.</source>
        <translation>Take a new picture or load a new file.</translation>
    </message>
    <message>
        <source>Obraz zmierzony, czy załadować następny obraz ?</source>
        <translation>Picture measured, load the next picture?</translation>
    </message>
    <message>
        <source>Uwaga !!!</source>
        <translation>Warning!!!</translation>
    </message>
    <message>
        <source>Trwa zapisywanie pomiarów.</source>
        <translation>The measurements are being saved.</translation>
    </message>
</context>
<context>
    <name>SkanerSANE</name>
    <message>
        <source>Skanowanie</source>
        <translation>Scanning</translation>
    </message>
</context>
<context>
    <name>Stabilnosc</name>
    <message>
        <source>Nie stwierdzono sygnałów mogących świadczyć o niestabilności procesów.</source>
        <translation>No signals found that could point to an unstable process.</translation>
    </message>
    <message>
        <source>Średnia poza liniami ostrzegania (2s).</source>
        <translation>Mean beyond the warning limits (2s).</translation>
    </message>
    <message>
        <source>Średnia poza liniami kontrolnymi (3s).</source>
        <translation>Mean beyond the control limits (3s).</translation>
    </message>
    <message>
        <source>Pomiar numer %1 poza liniami kontrolnymi (3s).</source>
        <translation>Measurement number %1 beyond the control limits (3s).</translation>
    </message>
    <message>
        <source>Rozstęp poza liniami kontrolnymi.</source>
        <translation>Range beyond the control limits.</translation>
    </message>
    <message>
        <source>Odchylenie poza liniami kontrolnymi.</source>
        <translation>Deviation beyond the control limits.</translation>
    </message>
    <message>
        <source>Pomiar numer %1 poza tolerancją.</source>
        <translation>Measurement number %1 out of tolerance.</translation>
    </message>
    <message>
        <source>Niski wartość wskaźnika rozproszenia =%1</source>
        <translation>Low value of the spread index =%1</translation>
    </message>
    <message>
        <source>Niski wartość wskaźnika centyryczności =%1</source>
        <translation>Low value of the centring index =%1</translation>
    </message>
    <message>
        <source>Nieprzypadkowy układ punktów na karcie kontrolnej.</source>
        <translation>Non-random pattern of points on the control chart.</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Nie można otworzyć bazy danych programu:<byte value="xd"/>%1<byte value="xd"/>Przerywam !</source>
        <translation>Cannot open the program&apos;s database:<byte value="xd"/>%1<byte value="xd"/>Stopping!</translation>
    </message>
    <message>
        <source>Nie można otworzyć bazy danych programu KOVA Rudu - SPC:<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>Przerywam !</source>
        <translation>Cannot open the database of the KOVA Rudu - SPC program:<byte value="xd"/>%1<byte value="xd"/>%2<byte value="xd"/>Stopping!</translation>
    </message>
    <message>
        <source>Plik pozostawiono bez zmian.</source>
        <translation>The file was left unchanged.</translation>
    </message>
    <message>
        <source>Baza danych programu %1.<byte value="xd"/>Znaleziono kopię bazy %2.<byte value="xd"/>Czy odzyskać kopię bazy i pracować na niej ? Uszkodzony plik zostanie zachowany jako %3.</source>
        <translation>The program&apos;s database %1.<byte value="xd"/>A copy of the database was found: %2.<byte value="xd"/>Restore the copy and work on it? The damaged file will be kept as %3.</translation>
    </message>
    <message>
        <source>Nie można zmienić nazwy pliku na %1</source>
        <translation>Cannot rename the file to %1</translation>
    </message>
    <message>
        <source>Nie można odtworzyć kopii %1</source>
        <translation>Cannot restore the copy %1</translation>
    </message>
    <message>
        <source>W katalogu %1 nie znaleziono bazy danych programu KOVA, znaleziono jednak kopię bazy. Czy odzyskać kopię bazy i pracować na niej ?</source>
        <translation>No database of the KOVA program was found in the folder %1, but a copy of the database was. Restore the copy and work on it?</translation>
    </message>
    <message>
        <source>W podanej lokalizacji:<byte value="xd"/>%1<byte value="xd"/>nie znaleziono pliku KOVA.MDB<byte value="xd"/>Uruchom program główny KOVA Rudu - SPC aby poprawnie zdefiniować położenie baz danych - Przerywam !</source>
        <translation>In the given location:<byte value="xd"/>%1<byte value="xd"/>the file KOVA.MDB was not found<byte value="xd"/>Start the main KOVA Rudu - SPC program to set the location of the databases correctly - stopping!</translation>
    </message>
    <message>
        <source>Nie zdefiniowano źródła danych OLE DB. Uruchom program główny KOVA Rudu - SPC - Przerywam !!!</source>
        <translation>No OLE DB data source defined. Start the main KOVA Rudu - SPC program - stopping!!!</translation>
    </message>
    <message>
        <source>Sterownik: %1, serwer: %2, baza: %3, użytkownik: %4</source>
        <translation>Driver: %1, server: %2, database: %3, user: %4</translation>
    </message>
    <message>
        <source>Błąd odczytu tablic opisowych.</source>
        <translation>Error reading the description tables.</translation>
    </message>
    <message>
        <source>Błąd odczytu ustawień SPC.</source>
        <translation>Error reading the SPC settings.</translation>
    </message>
    <message>
        <source>Nie zainstalowano programu KOVA Rudu - SPC. Analityka SPC wyłączona !</source>
        <translation>The KOVA Rudu - SPC program is not installed. SPC analysis switched off!</translation>
    </message>
    <message>
        <source>proces %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>proces %1 na komputerze %2</source>
        <translation>process %1 on computer %2</translation>
    </message>
    <message>
        <source>Na tym folderze programu (%1) pracuje już inna kopia programu Imagomet (%2).<byte value="xd"/>Obie kopie korzystają z tych samych baz danych i plików wyników. Próbki zapisane przez drugą kopię pojawią się w tym oknie dopiero po odświeżeniu wykresów (np. po wybraniu zestawu).</source>
        <translation>Another copy of Imagomet (%2) is already working in this program folder (%1).<byte value="xd"/>Both copies use the same databases and results files. Samples saved by the other copy appear in this window only after the charts are refreshed (for example after choosing a set).</translation>
    </message>
</context>
<context>
    <name>StolPomiarowy</name>
    <message>
        <source>Próba otwarcia portu COM numer %1 nie powiodła się. Odczyt wartości liniałów pomiarowych niemożliwy !</source>
        <translation>Opening COM port number %1 failed. The measuring rulers cannot be read!</translation>
    </message>
    <message>
        <source>UWAGA !!!</source>
        <translation>WARNING!!!</translation>
    </message>
    <message>
        <source>Stół pomiarowy niedostępny</source>
        <translation>Measuring table not available</translation>
    </message>
</context>
<context>
    <name>TabelaWynikow</name>
    <message>
        <source>Lp</source>
        <translation>No.</translation>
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
        <source>Pomiar %1</source>
        <translation>Measurement %1</translation>
    </message>
    <message>
        <source>Zestaw: %1</source>
        <translation>Set: %1</translation>
    </message>
    <message>
        <source>Parametr: %1</source>
        <translation>Parameter: %1</translation>
    </message>
</context>
<context>
    <name>TarczaDoDruku</name>
    <message>
        <source>Podaj liczbę punktów tarczy (co najmniej 2 x 2) i jej podziałkę w mm.</source>
        <translation>Enter the target&apos;s number of points (at least 2 x 2) and its pitch in mm.</translation>
    </message>
    <message>
        <source>Tarcza %1 x %2 mm nie mieści się na arkuszu A3.</source>
        <translation>A %1 x %2 mm target does not fit on an A3 sheet.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation>Cannot save the file %1.</translation>
    </message>
    <message>
        <source>szachownica, %1 x %2 punktów narożnych</source>
        <translation>chessboard, %1 x %2 corner points</translation>
    </message>
    <message>
        <source>siatka kropek, %1 x %2 kropek</source>
        <translation>dot grid, %1 x %2 dots</translation>
    </message>
    <message>
        <source>Tarcza kalibracyjna Imagomet: %1, podziałka %2 mm. Drukuj w skali 100 % (bez dopasowania do strony); odcinek powyżej ma %3 mm. Naklej płasko na sztywną płytę.</source>
        <translation>Imagomet calibration target: %1, pitch %2 mm. Print at 100 % scale (no fitting to the page); the bar above is %3 mm long. Stick it flat on a rigid board.</translation>
    </message>
</context>
<context>
    <name>WidokObrazu</name>
    <message>
        <source> Widok: %1%</source>
        <translation> View: %1%</translation>
    </message>
</context>
<context>
    <name>WyborKOVA</name>
    <message>
        <source>Brak zdefiniowanych programów kontroli w KOVA - Przerywam !</source>
        <translation>No control programs defined in KOVA - stopping!</translation>
    </message>
    <message>
        <source>Wzkazany program kontroli nie zawiera definicji parametrów nadzorowanych na kartach %1<byte value="xd"/> Wskaż inny program kontroli.</source>
        <translation>The selected control program defines no parameters monitored on charts of %1<byte value="xd"/> Choose another control program.</translation>
    </message>
    <message>
        <source>KOVA Rudu - SPC [programy kontroli]</source>
        <translation>KOVA Rudu - SPC [control programs]</translation>
    </message>
    <message>
        <source>KOVA Rudu - SPC [parametry programu kontroli]</source>
        <translation>KOVA Rudu - SPC [parameters of the control program]</translation>
    </message>
    <message>
        <source> (tylko karty średniej ruchomej)</source>
        <translation> (moving average charts only)</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Nazwa: %1 → %2</source>
        <translation>Name: %1 → %2</translation>
    </message>
    <message>
        <source>Nominał: %1 → %2</source>
        <translation>Nominal: %1 → %2</translation>
    </message>
    <message>
        <source>Górna granica tolerancji: %1 → %2</source>
        <translation>Upper tolerance limit: %1 → %2</translation>
    </message>
    <message>
        <source>Dolna granica tolerancji: %1 → %2</source>
        <translation>Lower tolerance limit: %1 → %2</translation>
    </message>
    <message>
        <source>Połączenie z parametrem karty zmieni definicję parametru:<byte value="xd"/></source>
        <translation>Linking to the chart parameter will change the parameter&apos;s definition:<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Czy przyjąć wartości parametru karty ?</source>
        <translation><byte value="xd"/>Accept the values of the chart parameter?</translation>
    </message>
    <message>
        <source>Czy utworzyć w tym programie kontroli nowy parametr karty &quot;%1&quot; (nominał %2, tolerancje %3 / %4) i połączyć z nim parametr ?<byte value="xd"/><byte value="xd"/>Nie - parametr pozostaje bez zmian.</source>
        <translation>Create a new chart parameter &quot;%1&quot; in this control program (nominal %2, tolerances %3 / %4) and link the parameter to it?<byte value="xd"/><byte value="xd"/>No - the parameter stays unchanged.</translation>
    </message>
    <message>
        <source>Lp</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>Zapis</name>
    <message>
        <source>zapis niepełny</source>
        <translation>incomplete write</translation>
    </message>
    <message>
        <source>Nie zapisano powiązania zdjęć z próbką: %1</source>
        <translation>The link between the pictures and the sample was not saved: %1</translation>
    </message>
    <message>
        <source>Nie zapisano pomiarów:<byte value="xd"/></source>
        <translation>The measurements were not saved:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Nie można połączyć się z bazą danych SPC (%1).</source>
        <translation>Cannot connect to the SPC database (%1).</translation>
    </message>
    <message>
        <source><byte value="xd"/>Wyniki pozostają w oknie - zapisz ponownie, gdy baza będzie dostępna.</source>
        <translation><byte value="xd"/>The results stay in the window - save again once the database is available.</translation>
    </message>
    <message>
        <source>Tabelę próbek SPC_Baza zajmuje inna stacja pomiarowa.</source>
        <translation>The SPC_Baza sample table is held by another measuring station.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Wyniki pozostają w oknie - zapisz ponownie, gdy tamta stacja zakończy zapis.</source>
        <translation><byte value="xd"/>The results stay in the window - save again once that station has finished saving.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Wyniki pozostają w oknie - zapisz ponownie.</source>
        <translation><byte value="xd"/>The results stay in the window - save again.</translation>
    </message>
    <message>
        <source>po zatwierdzeniu próbki nie ma w bazie</source>
        <translation>after the commit the sample is not in the database</translation>
    </message>
    <message>
        <source>Nie zapisano obrazu archiwum: %1</source>
        <translation>The archive picture was not saved: %1</translation>
    </message>
    <message>
        <source>Trwa zapisywanie pomiarów - okno można zamknąć po jego zakończeniu.</source>
        <translation>The measurements are being saved - the window can be closed when it has finished.</translation>
    </message>
</context>
<context>
    <name>ZapisyJakosci</name>
    <message>
        <source>Brak zdefiniowanych parametrów kontroli - Przerywam !</source>
        <translation>No control parameters defined - stopping!</translation>
    </message>
    <message>
        <source>Brak pomiarów dla parametru - Przerywam !</source>
        <translation>No measurements of the parameter - stopping!</translation>
    </message>
    <message>
        <source>próbka nr %1</source>
        <translation>sample no. %1</translation>
    </message>
    <message>
        <source>najnowsza próbka</source>
        <translation>newest sample</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>parametr %1</source>
        <translation>parameter %1</translation>
    </message>
    <message>
        <source>karta %1</source>
        <translation>chart %1</translation>
    </message>
    <message>
        <source>Zapis do: %1, %2</source>
        <translation>Writing to: %1, %2</translation>
    </message>
    <message>
        <source>Nazwa nowego działania naprawczego: </source>
        <translation>Name of the new corrective action: </translation>
    </message>
    <message>
        <source>Nazwa nowej niezgodności : </source>
        <translation>Name of the new non-conformity : </translation>
    </message>
    <message>
        <source>Działanie naprawcze o podanej nazwie istnieje - Przerywam !</source>
        <translation>A corrective action with this name exists - stopping!</translation>
    </message>
    <message>
        <source>Niezgodność o podanej nazwie istnieje - Przerywam !</source>
        <translation>A non-conformity with this name exists - stopping!</translation>
    </message>
    <message>
        <source>Brak działań naprawczych do zapisania - Przerywam !</source>
        <translation>No corrective actions to save - stopping!</translation>
    </message>
    <message>
        <source>Brak niezgodności do zapisania - Przerywam !</source>
        <translation>No non-conformities to save - stopping!</translation>
    </message>
    <message>
        <source>Nie wprowadzono liczby wystąpień - Popraw !</source>
        <translation>No number of occurrences entered - please correct!</translation>
    </message>
    <message>
        <source>Liczba wystąpień musi być liczbą całkowitą większą od zera - Popraw !</source>
        <translation>The number of occurrences must be a whole number greater than zero - please correct!</translation>
    </message>
</context>
<context>
    <name>Zdolnosc</name>
    <message>
        <source>Dane nie mają rozkładu normalnego (p %1): wskaźniki zdolności mogą być mylące.</source>
        <translation>The data are not normally distributed (p %1): the capability indices may mislead.</translation>
    </message>
    <message>
        <source>Liczba próbek / wartości</source>
        <translation>Number of samples / values</translation>
    </message>
    <message>
        <source>Średnia</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Sigma wewnątrz próbek (karta)</source>
        <translation>Sigma within samples (chart)</translation>
    </message>
    <message>
        <source>Odchylenie całkowite</source>
        <translation>Overall deviation</translation>
    </message>
    <message>
        <source>Cpk: przedział ufności 95 %</source>
        <translation>Cpk: 95 % confidence interval</translation>
    </message>
    <message>
        <source>A² skorygowane</source>
        <translation>A² adjusted</translation>
    </message>
    <message>
        <source>Wartość p</source>
        <translation>p-value</translation>
    </message>
    <message>
        <source>Test normalności</source>
        <translation>Normality test</translation>
    </message>
    <message>
        <source>brak: potrzeba co najmniej 8 wartości z rozrzutem</source>
        <translation>none: at least 8 values with spread are needed</translation>
    </message>
    <message>
        <source>Górna tolerancja (OG)</source>
        <translation>Upper tolerance (USL)</translation>
    </message>
    <message>
        <source>Dolna tolerancja (OD)</source>
        <translation>Lower tolerance (LSL)</translation>
    </message>
    <message>
        <source>Wartość nominalna</source>
        <translation>Nominal value</translation>
    </message>
</context>
<context>
    <name>ZestawDemo</name>
    <message>
        <source>Zdjęcia części</source>
        <translation>Part photos</translation>
    </message>
    <message>
        <source>Stacja demonstracyjna</source>
        <translation>Demo station</translation>
    </message>
    <message>
        <source>Parametry kart kontrolnych</source>
        <translation>Control chart parameters</translation>
    </message>
    <message>
        <source>Zestawy pomiarowe</source>
        <translation>Measurement sets</translation>
    </message>
</context>
<context>
    <name>Zestawy</name>
    <message>
        <source>Błąd odczytu bazy danych programu: %1</source>
        <translation>Program database read error: %1</translation>
    </message>
    <message>
        <source>Nie ma wybranego zestawu pomiarowego.</source>
        <translation>No measurement set selected.</translation>
    </message>
    <message>
        <source>Zestaw nie jest skalibrowany: wykonaj &quot;Kalibrację&quot; (F9).</source>
        <translation>The set is not calibrated: run &quot;Calibration&quot; (F9).</translation>
    </message>
    <message>
        <source>W zestawie nie zaznaczono &quot;Pomiar automatyczny&quot; (&quot;Popraw&quot; zestaw).</source>
        <translation>&quot;Automatic measurement&quot; is not ticked in the set (&quot;Edit&quot; the set).</translation>
    </message>
    <message>
        <source>Zestaw nie ma wybranego obrazu wzorcowego (&quot;Popraw&quot; zestaw).</source>
        <translation>The set has no reference picture chosen (&quot;Edit&quot; the set).</translation>
    </message>
    <message>
        <source>Brak pliku obrazu wzorcowego: %1</source>
        <translation>No reference picture file: %1</translation>
    </message>
    <message>
        <source>Nauczanie jest wyłączone w ustawieniach.</source>
        <translation>Teaching is switched off in the settings.</translation>
    </message>
    <message>
        <source>Zestaw nie ma obrazów wzorcowych.</source>
        <translation>The set has no reference pictures.</translation>
    </message>
    <message>
        <source>Nie ma zestawu %1</source>
        <translation>No set %1</translation>
    </message>
</context>
<context>
    <name>Zmierz</name>
    <message>
        <source>Zmierzono obrazów: %1 z %2</source>
        <translation>Pictures measured: %1 of %2</translation>
    </message>
    <message>
        <source>nie można wczytać obrazu: %1</source>
        <translation>cannot load the picture: %1</translation>
    </message>
    <message>
        <source>%1: obraz %2 zestawu nie ma obrazu wzorcowego, do którego można go dopasować</source>
        <translation>%1: picture %2 of the set has no reference picture to fit it to</translation>
    </message>
    <message>
        <source>%1: nie można dopasować obrazu do obrazu wzorcowego (różnice są zbyt duże)</source>
        <translation>%1: cannot fit the picture to the reference picture (the differences are too large)</translation>
    </message>
    <message>
        <source>%1: nie znaleziono krawędzi w punktach %2</source>
        <translation>%1: no edge found at points %2</translation>
    </message>
    <message>
        <source>zapis próbki potrzebuje identyfikacji: podaj --id dla każdego pola po kolei (%1), podano wartości: %2</source>
        <translation>saving a sample needs its identification: give --id for each field in turn (%1); values given: %2</translation>
    </message>
    <message>
        <source>pole identyfikacji &quot;%1&quot; jest puste</source>
        <translation>identification field &quot;%1&quot; is empty</translation>
    </message>
    <message>
        <source>pole identyfikacji &quot;%1&quot; przyjmuje tylko wartości z listy: %2</source>
        <translation>identification field &quot;%1&quot; takes only the values of its list: %2</translation>
    </message>
    <message>
        <source>pole identyfikacji &quot;%1&quot; mieści najwyżej %2 znaków</source>
        <translation>identification field &quot;%1&quot; holds at most %2 characters</translation>
    </message>
    <message>
        <source>--folder wymaga nazwy folderu programu</source>
        <translation>--folder needs the name of a program folder</translation>
    </message>
    <message>
        <source>--zestaw wymaga nazwy lub numeru zestawu</source>
        <translation>--zestaw needs the name or number of a set</translation>
    </message>
    <message>
        <source>--id wymaga wartości pola identyfikacji</source>
        <translation>--id needs the value of an identification field</translation>
    </message>
    <message>
        <source>podaj --csv albo --json, nie oba</source>
        <translation>give --csv or --json, not both</translation>
    </message>
    <message>
        <source>nieznana opcja: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>brak opcji --zestaw</source>
        <translation>the --zestaw option is missing</translation>
    </message>
    <message>
        <source>nie podano obrazów ani folderu</source>
        <translation>no pictures or folder given</translation>
    </message>
    <message>
        <source>--id ma znaczenie tylko z --zapisz</source>
        <translation>--id applies only with --zapisz</translation>
    </message>
    <message>
        <source>Użycie: imagomet-zmierz [--folder FOLDER_PROGRAMU] --zestaw NAZWA|NUMER [--csv|--json]
                        [--zapisz [--id WARTOŚĆ]...] [--postep] OBRAZ|FOLDER...

Mierzy obrazy nauczonym zestawem bez okien: punkty stawia jak pomiar automatyczny okna
pomiaru (nauczone położenia, dopasowanie do obrazu wzorcowego, krawędzie), liczy każdy
parametr i wypisuje wartości z oceną względem tolerancji na standardowe wyjście.

Obrazy są brane w podanej kolejności (obrazy folderu według nazw). Detal to kolejne
obrazy 1, 2, ... zestawu; próbka to tyle detali, ile ma ich próbka zestawu.

  --folder FOLDER  folder programu (stacji); domyślnie IMAGOMET_HOME albo folder
                   programu imagomet-zmierz
  --zestaw Z       numer zestawu na liście okna głównego, wpis listy albo nazwa
  --csv            wynik jako CSV (domyślnie): jeden wiersz na wartość
  --json           wynik jako jeden dokument JSON
  --zapisz         zapisuje każdą pełną próbkę jak okno pomiaru (baza SPC albo pliki
                   wyników, archiwum obrazów)
  --id WARTOŚĆ     identyfikacja próbki do zapisu w bazie SPC, po kolei dla każdego
                   pola (np. operator, zmiana)
  --postep         postęp na standardowym wyjściu błędów, wiersz na obraz (na
                   terminalu postęp pokazuje się sam, gdy pomiar trwa dłużej)
  --help           ten opis

Klucze CSV (separator &apos;;&apos;, kropka dziesiętna):
  probka;detal;obrazy;lp;parametr;wartosc;tekst;ocena;od;og;dlk;glk;blad
ocena: ok, ostrzezenie (poza granicami kontrolnymi), poza_tolerancja, brak.

Ctrl+C kończy pomiar po bieżącym obrazie; próbka w toku nie jest zapisywana.

Kody wyjścia: 0 wszystko zmierzone i w tolerancji, 1 obrazu nie udało się zmierzyć albo
próbki zapisać, 2 błędne wywołanie, zestaw albo identyfikacja, 3 wszystko zmierzone,
ale wartość poza tolerancją, 4 nie można uruchomić folderu programu, 130 przerwano.
</source>
        <translation>Usage: imagomet-zmierz [--folder PROGRAM_FOLDER] --zestaw NAME|NUMBER [--csv|--json]
                       [--zapisz [--id VALUE]...] [--postep] PICTURE|FOLDER...

Measures pictures with a taught set, without windows: places the points as the automatic
measurement does (taught positions, fit to the reference picture, edges), computes every
parameter and prints the values, judged against the tolerance, on standard output.

Pictures are taken in the order given (a folder&apos;s pictures by name). A part is the set&apos;s
pictures 1, 2, ... in a row; a sample is as many parts as the set&apos;s sample has.

  --folder FOLDER  the program (station) folder; by default IMAGOMET_HOME or the folder
                   of the imagomet-zmierz program
  --zestaw SET     the set&apos;s number in the main window&apos;s list, a list entry or a name
  --csv            the result as CSV (the default): one line per value
  --json           the result as one JSON document
  --zapisz         stores every complete sample as the measurement window does (the SPC
                   database or the results files, the picture archive)
  --id VALUE       the sample&apos;s identification stored in the SPC database, one for each
                   field in turn (e.g. operator, shift)
  --postep         progress on standard error, a line per picture (on a terminal the
                   progress shows by itself when the measurement takes longer)
  --help           this description

CSV keys (separator &apos;;&apos;, decimal point):
  probka;detal;obrazy;lp;parametr;wartosc;tekst;ocena;od;og;dlk;glk;blad
ocena: ok, ostrzezenie (beyond control limits), poza_tolerancja (out of tolerance), brak.

Ctrl+C ends the run after the current picture; the sample in progress is not stored.

Exit codes: 0 all measured and within tolerance, 1 a picture could not be measured or a
sample could not be stored, 2 wrong command line, set or identification, 3 all measured,
but a value out of tolerance, 4 the program folder cannot be started, 130 stopped.
</translation>
    </message>
    <message>
        <source>folder %1 nie zawiera obrazów</source>
        <translation>folder %1 holds no pictures</translation>
    </message>
    <message>
        <source>%1: plik nie istnieje</source>
        <translation>%1: the file does not exist</translation>
    </message>
    <message>
        <source>Opis opcji: imagomet-zmierz --help</source>
        <translation>For the options see: imagomet-zmierz --help</translation>
    </message>
    <message>
        <source>%1 nie jest folderem programu (nie ma w nim bazy Imagomet.MDB)</source>
        <translation>%1 is not a program folder (it holds no Imagomet.MDB database)</translation>
    </message>
    <message>
        <source>nie ma zestawu &quot;%1&quot;; zestawy: %2</source>
        <translation>there is no set &quot;%1&quot;; sets: %2</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>zestaw &quot;%1&quot; nie jest nauczony: punkt %2 nie ma nauczonego położenia</source>
        <translation>set &quot;%1&quot; is not taught: point %2 has no taught position</translation>
    </message>
    <message>
        <source>detal zestawu &quot;%1&quot; to %2 obrazy, a podano %3 obrazów (nie wielokrotność)</source>
        <translation>a part of set &quot;%1&quot; is %2 pictures, but %3 pictures were given (not a multiple)</translation>
    </message>
    <message>
        <source>Pomiar bez zapisu.</source>
        <translation>Measuring without saving.</translation>
    </message>
    <message>
        <source>%1: brak wartości parametrów %2</source>
        <translation>%1: no values of the parameters %2</translation>
    </message>
    <message>
        <source>próbka %1 nie została zapisana: nie wszystkie jej detale zmierzono</source>
        <translation>sample %1 was not saved: not all its parts were measured</translation>
    </message>
    <message>
        <source>próbka %1 nie została zapisana</source>
        <translation>sample %1 was not saved</translation>
    </message>
    <message>
        <source>próbka %1 nie została zapisana: ma %2 z %3 detali</source>
        <translation>sample %1 was not saved: it has %2 of %3 parts</translation>
    </message>
    <message>
        <source>przerwano po %1 z %2 obrazów; próbka w toku nie została zapisana</source>
        <translation>stopped after %1 of %2 pictures; the sample in progress was not saved</translation>
    </message>
</context>
<context>
    <name>clsMathParser</name>
    <message>
        <source>Formuła matematyczna</source>
        <translation>Mathematical formula</translation>
    </message>
    <message>
        <source>Zbyt wiele operacji (ponad %1) w pozycji %2</source>
        <translation>Too many operations (over %1) at position %2</translation>
    </message>
    <message>
        <source>Nieznana stała: %1</source>
        <translation>Unknown constant: %1</translation>
    </message>
    <message>
        <source>Zbyt wiele zmiennych - błąd wewnętrzny!</source>
        <translation>Too many variables - internal error!</translation>
    </message>
    <message>
        <source>Zmienna nie może zaczynać się liczbą: %1</source>
        <translation>A variable cannot start with a number: %1</translation>
    </message>
    <message>
        <source>Nieprawidłowe oznaczenie wartości absolutnej!</source>
        <translation>Invalid absolute value notation!</translation>
    </message>
    <message>
        <source>Brak argumentu</source>
        <translation>Missing argument</translation>
    </message>
    <message>
        <source>Funkcja &lt;%1&gt; nieznany argument w pozycji %2</source>
        <translation>Function &lt;%1&gt; unknown argument at position %2</translation>
    </message>
    <message>
        <source>Różna liczba nawiasów w pozycji %1</source>
        <translation>Unbalanced brackets at position %1</translation>
    </message>
    <message>
        <source>Różna liczba nawiasów w pozycji: %1</source>
        <translation>Unbalanced brackets at position: %1</translation>
    </message>
    <message>
        <source>Błąd składniowy w pozycji: %1</source>
        <translation>Syntax error at position: %1</translation>
    </message>
    <message>
        <source>Brakuje nawiasów zamykających</source>
        <translation>Closing brackets are missing</translation>
    </message>
    <message>
        <source>Za durzo parametrów!</source>
        <translation>Too many arguments!</translation>
    </message>
    <message>
        <source>Błąd przeliczania &lt;%1&gt; w pozycji:%2</source>
        <translation>Error evaluating &lt;%1&gt; at position:%2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Imagomet - uruchamianie</source>
        <translation>Imagomet - starting</translation>
    </message>
    <message>
        <source>Tej pracy nie można przerwać: baza danych zmienia się w całości albo wcale.</source>
        <translation>This work cannot be cancelled: the database changes as a whole or not at all.</translation>
    </message>
</context>
</TS>
